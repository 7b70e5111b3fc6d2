/*
 * Copies the touch pad's pointer state into the input manager on each frame and each physics step.
 */
#include "game/player/input/JoystickHelper.h"

#include "engine/ui/TouchPad.h"
#include "game/player/input/InputManager.h"

namespace Assets::Tolvane::Scripts::Vek {

using Carrowen::Pathwright::InputManager;

void JoystickHelper::OnCreate() {
    touchPad = Object().Get<TouchPad>();
}

void JoystickHelper::OnDisable() {
    // A finger still down when the pad goes away would otherwise stay reported.
    if (InputManager* input = InputManager::Existing()) input->SetTouch(false);
}

void JoystickHelper::Report() const {
    InputManager* input = InputManager::Existing();
    if (input && touchPad) input->SetTouch(touchPad->HasPointer());
}

}  // namespace Assets::Tolvane::Scripts::Vek
