/*
 * Compares pause and jump with the values stored earlier and acts only on a change.
 */
#include "game/workshop/MinigameStarter.h"

#include "game/minigame/MinigameController2.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/states/MinigameState.h"
#include "game/run/flow/GameManager.h"
#include "game/run/flow/LevelManager.h"

void MinigameStarter::OnFrame() {
    MinigameController2& minigame = MinigameController2::Instance();
    const bool paused = GameManager::Instance().Status == GameManager::GameStatus::Paused;
    if (minigame.IsRunning() && paused != std::exchange(holding, paused)) paused ? minigame.Pause() : minigame.Resume();

    const SnowBoardPlayer* hero = LevelManager::Instance().CurrentPlayingCharacter();
    const bool inTheJump = hero && hero->IsIn<Kestrow::State::MinigameState>();
    // The exchange comes first so that the state is stored in every frame. A long jump thus starts
    // one game, and a missing hero counts as not jumping.
    if (!std::exchange(wasInTheJump, inTheJump) && inTheJump) minigame.Play();
}
