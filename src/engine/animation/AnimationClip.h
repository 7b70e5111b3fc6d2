#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Easing.h"
#include "engine/math/Math.h"

class SceneObject;

template <class T>
struct Keyframe {
    float time = 0;  // seconds
    T value{};
    Easing easing = Easing::InOutSine;  // of the way to this key
};

/// Keyframed motion of the objects below an animator, each named by its path ("" is the animator's own object).
/// Where a state's clip leaves out a channel that another state's has, that channel rests at its authored value.
struct AnimationClip {
    enum class Channel { Position, Offset, Rotation, Scale };

    struct Track {
        std::string path;
        Channel channel;
        std::vector<Keyframe<Vec3>> keys;
    };
    struct ValueTrack {
        std::string path;
        std::function<void(SceneObject&, float)> apply;
        std::vector<Keyframe<float>> keys;
    };
    struct Event {
        float time;
        std::string message;
    };

    float length = 1;  // seconds
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<ValueTrack> values;
    std::vector<Event> events;

    AnimationClip& Position(std::string path, std::vector<Keyframe<Vec3>> keys);
    /// From the authored position.
    AnimationClip& Offset(std::string path, std::vector<Keyframe<Vec3>> keys);
    /// Euler degrees, blended as numbers, so that a key may lie whole turns away.
    AnimationClip& Rotation(std::string path, std::vector<Keyframe<Vec3>> keys);
    AnimationClip& Scale(std::string path, std::vector<Keyframe<Vec3>> keys);
    AnimationClip& UniformScale(std::string path, const std::vector<Keyframe<float>>& keys);
    /// Anything else (an alpha, a fill). Applied only while this clip plays, and not cross-faded.
    AnimationClip& Value(std::string path, std::function<void(SceneObject&, float)> apply,
                         std::vector<Keyframe<float>> keys);
    /// Sends `OnMessage` to the animator's object as the clip passes that time.
    AnimationClip& Message(float time, std::string message);
};
