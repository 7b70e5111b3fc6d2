/*
 * Holds the small clips, alpha setters and animator set-ups that the screens share. The setters
 * have the form that AnimationClip::Value takes, and the clips scale the animator's own object.
 */
#include "content/screens/common/ScreenClips.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace screen_clips {

// "Rest" comes first and has no clip, so nothing moves before the trigger.
AnimatorController OnTrigger(std::string trigger, AnimationClip clip) {
    return {.states = {{.name = "Rest"}, {.name = "Play", .clip = std::move(clip)}},
            .transitions = {{.to = "Play", .trigger = std::move(trigger), .fade = 0}}};
}

// Peaks after a quarter of the time and ends at the scale of 1 where it began, so repeated bumps
// do not add up.
AnimationClip Bump(float peak, float seconds) {
    return AnimationClip{.length = seconds}.UniformScale(
        "", {{0, 1}, {seconds / 4, peak, Easing::OutQuad}, {seconds, 1, Easing::OutBack}});
}

AnimationClip Burst(float seconds) {
    return AnimationClip{.length = seconds}.UniformScale("", {{0, 0.3f}, {seconds, 1, Easing::OutBack}});
}

// The object must already have a CanvasGroup, as SetImageAlpha needs an Image.
void SetGroupAlpha(SceneObject& object, float alpha) {
    object.Require<CanvasGroup>().alpha = alpha;
}

void SetImageAlpha(SceneObject& object, float alpha) {
    object.Require<Image>().color.a = alpha;
}

Animator& AddRealTimeAnimator(SceneObject& object, AnimatorController controller) {
    Animator& animator = object.Add<Animator>(std::move(controller));
    // Runs the clips on real time, so that they do not depend on the pace of game time.
    animator.realTime = true;
    return animator;
}

}  // namespace screen_clips
