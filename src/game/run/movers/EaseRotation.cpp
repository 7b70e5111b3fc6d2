/*
 * Turns an object about one axis over a set time, as a routine that takes one step a frame.
 */
#include "game/run/movers/EaseRotation.h"

#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/core/math/Ease.h"

namespace {

/// Signed degrees.
float SweepOf(const EaseRotation::RotationValue& data) {
    const float direct = data.End - data.Start;
    if (data.Type >= EaseType::EaseInBounce) return direct;
    // From 350 to 10 the plain difference is -340: CCW makes it +20, while CW keeps -340.
    if (data.Dir == EaseRotation::Direction::CCW) return direct < 0 ? direct + 360 : direct;
    return direct > 0 ? direct - 360 : direct;
}

}  // namespace

Routine EaseRotation::Start(RotationValue data, Ref<SceneObject> targetTransform) {
    // Read once, so the two other angles are held at their starting values throughout the turn.
    Vec3 angles = targetTransform->LocalEuler();
    float& turned = angles[static_cast<int>(data.Axis)];
    for (float elapsed = 0; elapsed < data.Duration; elapsed += Time::Delta()) {
        turned = vandrel::Ease::Evaluate(data.Type, data.Start, data.Start + SweepOf(data), elapsed / data.Duration);
        targetTransform->SetLocalEuler(angles);
        co_await NextFrame{};
    }
    // Lands exactly on End, and does the whole turn at once when Duration is zero.
    turned = data.End;
    targetTransform->SetLocalEuler(angles);
}
