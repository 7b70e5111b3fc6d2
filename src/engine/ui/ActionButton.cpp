/*
 * Keeps a named action held from press to release.
 */
#include "engine/ui/ActionButton.h"

#include "engine/input/Actions.h"

void ActionButton::OnDisable() {
    // Without this, disabling a pressed button could leave its action held.
    if (IsPressed()) OnRelease();
}

void ActionButton::OnPress(const Pointer& pointer) {
    Actions::SetHeld(action, true);
}

void ActionButton::OnRelease() {
    Actions::SetHeld(action, false);
}
