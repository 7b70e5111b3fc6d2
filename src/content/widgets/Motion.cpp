/*
 * Each motion hangs a Flourish on the object: a function from elapsed seconds to a Pose, plus the
 * time for which it runs. Entrances go through Enter, which turns the seconds into a share from 0
 * to 1, while the endless motions go through Forever and work on raw seconds. Nothing is kept here
 * between frames, so a pose depends on the time alone.
 */
#include "content/widgets/Motion.h"

#include <limits>

#include "content/widgets/Flourish.h"
#include "engine/math/Easing.h"
#include "engine/scene/SceneObject.h"

namespace widgets {

namespace {

using Pose = Flourish::Pose;

constexpr float kEntranceSeconds = 0.25f;

/// `poseAt` gets the share of the entrance that has passed.
SceneObject& Enter(SceneObject& object, float delay, std::function<Pose(float)> poseAt) {
    // The clamp holds the first pose during the delay and the last one after it. With a delay of
    // 0.1, the share is 0 until 0.1 s, 0.5 at 0.225 s and 1 at 0.35 s, which is also when the
    // Flourish ends.
    object.Add<Flourish>([=](float seconds) { return poseAt(Clamp01((seconds - delay) / kEntranceSeconds)); },
                         delay + kEntranceSeconds);
    return object;
}

SceneObject& Forever(SceneObject& object, std::function<Pose(float)> poseAt) {
    object.Add<Flourish>(std::move(poseAt), std::numeric_limits<float>::infinity());
    return object;
}

float Wave(float seconds, float period) {
    // One full sine per period, starting at 0 and rising. The period divides, so it must not be 0.
    return std::sin(seconds / period * 2 * kPi);
}

}  // namespace

SceneObject& PopIn(SceneObject& object, float delay) {
    return Enter(object, delay, [](float t) {
        // OutBack overshoots, so the scale grows from 0.6 to a little beyond 1 and settles there.
        // The alpha is full after a quarter of the entrance, so the overshoot is seen at full
        // strength.
        return Pose{.scale = 0.6f + 0.4f * Eased(Easing::OutBack, t), .alpha = Clamp01(t * 4)};
    });
}

SceneObject& FadeIn(SceneObject& object, float delay) {
    return Enter(object, delay, [](float t) { return Pose{.alpha = Eased(Easing::OutQuad, t)}; });
}

SceneObject& SlideIn(SceneObject& object, Vec2 from, float delay) {
    return Enter(object, delay, [=](float t) {
        return Pose{.offset = from * (1 - Eased(Easing::OutCubic, t)), .alpha = Clamp01(t * 3)};
    });
}

SceneObject& Pulse(SceneObject& object, float growth, float period) {
    return Forever(object, [=](float seconds) {
        // The shift by a quarter period starts the wave at its lowest point, so the motion begins
        // at the object's own size. With a growth of 0.06 the scale is 1 at the start, 1.06 at
        // half a period and 1 again at its end.
        return Pose{.scale = 1 + growth * (1 + Wave(seconds - period / 4, period)) / 2};
    });
}

SceneObject& Bob(SceneObject& object, Vec2 reach, float period) {
    // Swings to both sides of the resting place: by `reach` at a quarter of the period and by its
    // opposite at three quarters.
    return Forever(object, [=](float seconds) { return Pose{.offset = reach * Wave(seconds, period)}; });
}

SceneObject& Rock(SceneObject& object, float degrees, float period) {
    return Forever(object, [=](float seconds) { return Pose{.turn = {0, 0, degrees * Wave(seconds, period)}}; });
}

SceneObject& Turn(SceneObject& object, Vec3 speed) {
    return Forever(object, [=](float seconds) { return Pose{.turn = speed * seconds}; });
}

}  // namespace widgets
