#pragma once

#include <string>

#include "engine/ui/Button.h"

/// Holds a named action (Actions.h) for as long as it is pressed.
class ActionButton : public Button {
public:
    std::string action;

    void OnDisable() override;

protected:
    void OnPress(const Pointer& pointer) override;
    void OnRelease() override;
    bool Selectable() const override { return false; }
};
