#pragma once

#include "engine/animation/Animator.h"

/// The channels that a controller's clips drive, bound to the objects of one tree. Internal to `Animator`.
class Skeleton {
public:
    /// Throws where a clip names a path that the tree lacks.
    Skeleton(SceneObject& root, const AnimatorController& controller);

    /// The pose as it is now becomes the one that `Pose` fades out of.
    void BeginFade();
    /// `blend` mixes in the state's second clip; `fade` runs from 0, the old pose, to 1.
    void Pose(int state, float normalizedTime, float blend, float fade);
    void ApplyValues(int state, float normalizedTime);

private:
    /// A vector, or for a rotation a quaternion.
    struct Sample {
        Vec3 vector = kZero;
        Quat rotation = kNoRotation;

        bool operator==(const Sample&) const = default;
        Sample Mixed(const Sample& other, float share) const;
    };
    struct Binding {
        Ref<SceneObject> object;
        AnimationClip::Channel channel;
        Sample rest, fadeFrom, shown;
        std::vector<const AnimationClip::Track*> tracks;  // two a state, for its two clips; null where it has none

        Sample At(size_t slot, float seconds) const;
        void Show(const Sample& sample);
    };

    Binding& Bind(SceneObject& object, AnimationClip::Channel channel);

    const AnimatorController& controller;
    std::vector<Binding> bindings;
    std::vector<std::vector<Ref<SceneObject>>> valueTargets;  // by state, then by value track
};
