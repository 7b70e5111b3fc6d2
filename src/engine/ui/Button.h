#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

/// Whatever answers presses within its object's rectangle.
class Control : public Component {
public:
    bool interactable = true;

    /// Gives it the keyboard's selection.
    void Select();
};

class Button : public Control {
public:
    Signal<> onClick;
};

class Toggle : public Control {
public:
    Signal<bool> onChanged;

    bool IsOn() const;
    void SetOn(bool on);
};

class Slider : public Control {
public:
    float minValue = 0;
    float maxValue = 1;
    Signal<float> onChanged;

    float Value() const;
    void SetValue(float value);
};
