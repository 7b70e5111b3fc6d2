/*
 * Eases the target's z angle from StartAngle to its opposite and back, one way in each half of the
 * cycle.
 */
#include "game/run/movers/PendulumComponent.h"

#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/core/math/Ease.h"

void PendulumComponent::OnFrame() {
    elaspedTime += Time::Delta();
    if (elaspedTime >= Cycle) elaspedTime = 0;
    const float half = Cycle / 2;
    const bool back = elaspedTime >= half;
    const float from = back ? -StartAngle : StartAngle;
    // With the defaults the angle is 90 at 0 s, 0 at 0.5 s and -90 at 1 s.
    Show(from - 2 * from * vandrel::Ease::EaseInOutCubic(back ? elaspedTime - half : elaspedTime, half));
}

void PendulumComponent::Show(float angle) {
    currentAngle = angle;
    TargetTransform->SetRotation(Euler(0, 0, angle));
}
