/*
 * Checks the main action each frame and, when pressed, loads NextLevelName by way of the loading
 * scene.
 */
#include "game/run/flow/StartScreen.h"

#include "engine/input/Actions.h"
#include "game/core/Names.h"
#include "game/run/flow/LoadingSceneManager.h"

void StartScreen::GoToLevel() {
    LoadingSceneManager::LoadScene(NextLevelName);
}

void StartScreen::OnFrame() {
    if (Actions::Pressed(ActionNames::kMainAction)) GoToLevel();
}
