/*
 * Hands button presses on to the run's managers. A restart is a GotoLevel to the active scene, so
 * it ends the run just as leaving does.
 */
#include "game/run/flow/LevelSelector.h"

#include "engine/scene/Scenes.h"
#include "game/run/flow/GameManager.h"
#include "game/run/flow/LevelManager.h"
#include "game/run/flow/SingleHighScoreManager.h"

void LevelSelector::GoToLevel() {
    LevelManager::Instance().GotoLevel(LevelName);
}

void LevelSelector::RestartLevel() {
    LevelManager::Instance().GotoLevel(Scenes::ActiveName());
}

void LevelSelector::Resume() {
    GameManager::Instance().UnPause();
}

void LevelSelector::ResetScore() {
    SingleHighScoreManager::ResetHighScore();
}
