/*
 * Plays a timed colour flash as a routine: the alpha rises, holds and falls, and then the object
 * deactivates itself. `isDirty` marks a running flash and makes `DoEffect` turn away every type
 * but `FEVER`.
 */
#include "game/ui/effects/CameraFilterComponent.h"

#include "engine/base/Time.h"
#include "engine/ui/Image.h"

void CameraFilterComponent::OnCreate() {
    Singleton::OnCreate();
    tint = Object().Require<Image>();
    Object().SetActive(false);
}

void CameraFilterComponent::DoEffect(int type) {
    if (type != FEVER && isDirty) return;
    Object().SetActive(true);
    StopRoutines();  // the end of an earlier flash would cut this one short
    StartRoutine(ScreenEffect(type));
}

Routine CameraFilterComponent::ScreenEffect(int offsetType) {
    const EffectOffset style = Offsets.at(offsetType);
    isDirty = true;
    // With a maximum of 0.6 and a rise of 0.3 s, the alpha is 0.2 after 0.1 s. A rise of zero
    // skips the loop, and with it the division.
    for (float passed = 0; passed < style.IncreaseTime; passed += Time::Delta()) {
        tint->color = style.TargetColor.WithAlpha(style.MaxAlpha * passed / style.IncreaseTime);
        co_await NextFrame{};
    }
    // The loop ends short of the full value, so it is set exactly here.
    tint->color = style.TargetColor.WithAlpha(style.MaxAlpha);
    if (style.FixedTime > 0) co_await Seconds(style.FixedTime);
    for (float passed = 0; passed < style.DecreaseTime; passed += Time::Delta()) {
        tint->color.a = Lerp(style.MaxAlpha, 0, passed / style.DecreaseTime);
        co_await NextFrame{};
    }
    isDirty = false;
    Object().SetActive(false);
}
