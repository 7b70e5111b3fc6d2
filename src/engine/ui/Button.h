#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

class Button : public Control {
public:
    Signal<> onClick;
    float sink = 0;             // units by which it goes down while pressed
    bool greysWhenOff = false;  // it and all below it lose their colour while it is not interactable
    bool silent = false;        // gives no click feedback

    void Affect(UiState& state) const override;

protected:
    void OnClick(const Pointer& pointer) override;
};
