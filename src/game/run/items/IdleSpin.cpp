/*
 * Advances one phase angle each frame and derives both the turn and the bob from it.
 */
#include "game/run/items/IdleSpin.h"

#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"

void IdleSpin::OnEnable() {
    constexpr float kDegreesPerMetre = 9;
    // Two items 10 metres apart in z start 90 degrees apart, which makes the wave.
    phase = Repeat(-Object().Position().z * kDegreesPerMetre, 360);
}

void IdleSpin::OnFrame() {
    phase = Repeat(phase + speed * Time::Delta(), 360);
    const float swing = std::sin(phase * kDegToRad);
    Object().SetLocalRotation(AngleAxis(sway > 0 ? sway * swing : phase, kUp));
    if (bob > 0) Object().SetLocalPosition(kUp * (bob * swing));
}
