/*
 * Keeps a job on the back-button stack while the component is enabled; the job clicks the button
 * if it is running and interactable.
 */
#include "game/ui/menu/input/BackButtonTarget.h"

#include "engine/ui/Button.h"
#include "game/ui/menu/MainUIInputManager.h"

using Kestrow::UI::MainUIInputManager;

void BackButtonTarget::OnEnable() {
    MainUIInputManager::backBtnJobStack.Push(*this, [this] { Press(); });
}

void BackButtonTarget::OnDisable() {
    MainUIInputManager::backBtnJobStack.Remove(*this);
}

void BackButtonTarget::Press() {
    // The stack drops a job before running it, so it is pushed again before the click. If the
    // click disables this object, `OnDisable` removes it.
    OnEnable();  // the button may refuse to close it
    if (button->Running() && button->interactable) button->onClick();
}
