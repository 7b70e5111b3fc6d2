/*
 * Raises the game start itself as soon as the scene starts. After a death, each frame sets the
 * speed to 0 and skips both the base update and the scenario.
 */
#include "game/workshop/PlaygroundLevel.h"

#include "game/run/flow/GameManager.h"
#include "game/run/flow/RunEvents.h"

void PlaygroundLevel::OnStart() {
    Speed = InitialSpeed;
    GameManager::Instance().SetStatus(GameManager::GameStatus::GameInProgress);
    RaiseRunEvent(CwGameEvent::kGameStart);
}

void PlaygroundLevel::OnFrame() {
    using enum GameManager::GameStatus;
    const auto status = GameManager::Instance().Status;
    if (status == LifeLost || status == GameOver) return SetSpeed(0);

    LevelManager::OnFrame();
    for (auto& step : scenario) step.FireIfDue(true);
}
