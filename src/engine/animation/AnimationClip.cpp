/*
 * Appends tracks, value tracks and events to a clip and returns the clip, so that calls can be
 * chained. Nothing is sorted or checked: keys must come in ascending time and each track needs at
 * least one, because Skeleton searches them by halves and throws on an empty list. A clip must be
 * complete before an animator binds it, since Skeleton keeps pointers to its tracks.
 */
#include "engine/animation/AnimationClip.h"

AnimationClip& AnimationClip::Position(std::string path, std::vector<Keyframe<Vec3>> keys) {
    tracks.push_back({std::move(path), Channel::Position, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::Offset(std::string path, std::vector<Keyframe<Vec3>> keys) {
    tracks.push_back({std::move(path), Channel::Offset, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::Rotation(std::string path, std::vector<Keyframe<Vec3>> keys) {
    tracks.push_back({std::move(path), Channel::Rotation, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::Scale(std::string path, std::vector<Keyframe<Vec3>> keys) {
    tracks.push_back({std::move(path), Channel::Scale, std::move(keys)});
    return *this;
}

// Becomes an ordinary scale track: a key of 1.5 turns into (1.5, 1.5, 1.5) with its time and
// easing kept.
AnimationClip& AnimationClip::UniformScale(std::string path, const std::vector<Keyframe<float>>& keys) {
    std::vector<Keyframe<Vec3>> scales;
    for (const auto& key : keys) scales.push_back({key.time, Vec3(key.value), key.easing});
    return Scale(std::move(path), std::move(scales));
}

AnimationClip& AnimationClip::Value(std::string path, std::function<void(SceneObject&, float)> apply,
                                    std::vector<Keyframe<float>> keys) {
    values.push_back({std::move(path), std::move(apply), std::move(keys)});
    return *this;
}

// Events may be added in any order, as the animator tests each one by itself.
AnimationClip& AnimationClip::Message(float time, std::string message) {
    events.push_back({time, std::move(message)});
    return *this;
}
