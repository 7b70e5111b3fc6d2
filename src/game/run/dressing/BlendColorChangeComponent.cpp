/*
 * Fades the sprite by a routine that writes a blend of the two colours each frame, with its alpha
 * replaced by `FixedAlpha`.
 */
#include "game/run/dressing/BlendColorChangeComponent.h"

#include "engine/base/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

void BlendColorChangeComponent::ChangeColor(Color a, Color b) {
    if (Object().ActiveInHierarchy()) StartRoutine(ColorTransition(a, b));
}

Routine BlendColorChangeComponent::ColorTransition(Color a, Color b) {
    for (float t = 0; t <= Duration; t += Time::Delta()) {
        // A duration of 0 shows `b` in the first pass instead of dividing by zero.
        Object().Require<SpriteRenderer>().color = Lerp(a, b, Duration > 0 ? t / Duration : 1).WithAlpha(FixedAlpha);
        co_await NextFrame{};
    }
}
