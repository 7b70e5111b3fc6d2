#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

/// Plays one state of the animator beside it: the lottery's lever, a shop's cheer.
class RockerAnimationScript : public Component {
public:
    static constexpr const char* kRestState = "New State";

    std::string animationClip;  // the state to play

    void PlayAnimation() { Object().Require<Animator>().Play(animationClip); }
    void SetAnimationReset() { Object().Require<Animator>().Play(kRestState); }
};
