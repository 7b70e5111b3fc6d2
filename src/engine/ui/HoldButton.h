#pragma once

#include "engine/ui/Button.h"

/// Also tells when it goes down and when it comes up, for what must not wait for the click.
class HoldButton : public Button {
public:
    Signal<> onPress;
    Signal<> onRelease;

protected:
    void OnPress(const Pointer&) override { onPress(); }
    void OnRelease() override { onRelease(); }
    bool Selectable() const override { return false; }
};
