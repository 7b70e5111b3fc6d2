#pragma once

#include "engine/scene/Component.h"

class Button;

/// While its object is active, the menu's back button presses a button of it: the one that closes it.
class BackButtonTarget : public Component {
public:
    explicit BackButtonTarget(Ref<Button> button) : button(button) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    void Press();

    Ref<Button> button;
};
