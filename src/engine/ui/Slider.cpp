/*
 * Keeps a number within a range and shows it by a fill and a handle. Presses and arrow keys both
 * go through `SetValue`, which redraws before it tells the listeners.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

float Slider::Value() const {
    // Clamped on reading too, as the public limits may have changed since. The inner `max` keeps
    // the bounds in order, which `std::clamp` requires.
    return std::clamp(current, minValue, std::max(minValue, maxValue));
}

void Slider::SetValue(float value) {
    const float before = Value();
    current = std::clamp(value, minValue, std::max(minValue, maxValue));
    Arrange();
    if (current != before) onChanged(current);
}

void Slider::Arrange() {
    const float share = InverseLerp(minValue, maxValue, current);
    if (fill) fill->fillAmount = share;
    if (handle) handle->SetAnchors({share, 0.5f}, {share, 0.5f});
}

void Slider::OnHold(const Pointer& pointer) {
    const Rect rect = Frame().ScreenRect();
    // The value goes straight to the finger, wherever the press began.
    SetValue(Lerp(minValue, maxValue, InverseLerp(rect.min.x, rect.max.x, pointer.position.x)));
}

bool Slider::OnKeys() {
    constexpr float kKeyStep = 0.1f;  // of the range
    // Both arrows together cancel out and count as unused.
    const int steps = Input::Pressed(Key::Right) - Input::Pressed(Key::Left);
    if (steps != 0) SetValue(Value() + steps * kKeyStep * (maxValue - minValue));
    return steps != 0;
}
