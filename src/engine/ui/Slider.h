#pragma once

#include "engine/ui/Control.h"

class Image;

/// A value along its rectangle's width. One that is not interactable is a plain bar, and lets presses through.
class Slider : public Control {
public:
    float minValue = 0;
    float maxValue = 1;
    Signal<float> onChanged;
    Ref<Image> fill;     // its `fillAmount` follows the value
    Ref<UiRect> handle;  // anchored at the value

    float Value() const;
    /// Tells the listeners when that is a change.
    void SetValue(float value);

    void Arrange() override;
    bool Catches(Vec2 point) const override { return interactable && Control::Catches(point); }

protected:
    void OnHold(const Pointer& pointer) override;
    bool KeepsDrag() const override { return true; }
    bool OnKeys() override;

private:
    float current = 0;
};
