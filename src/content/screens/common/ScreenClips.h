#pragma once

#include <string>

#include "engine/animation/Animator.h"

/// Animations that the rules of the screens start by name.
namespace screen_clips {

/// Rests until the trigger is set, then plays the clip from its start, every time.
AnimatorController OnTrigger(std::string trigger, AnimationClip clip);
/// Swells to `peak` times its size and springs back.
AnimationClip Bump(float peak, float seconds = 0.25f);
/// Springs up from nothing.
AnimationClip Burst(float seconds = 0.35f);

/// For `AnimationClip::Value`: the alpha of the object's canvas group, and of its image.
void SetGroupAlpha(SceneObject& object, float alpha);
void SetImageAlpha(SceneObject& object, float alpha);

/// An animator that goes on while the game stands still.
Animator& AddRealTimeAnimator(SceneObject& object, AnimatorController controller);

}  // namespace screen_clips
