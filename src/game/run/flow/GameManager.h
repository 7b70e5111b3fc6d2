#pragma once

#include "engine/base/Callback.h"
#include "game/core/events/IClientEventListener.h"
#include "game/core/singleton/Singleton.h"

namespace Carrowen::Pathwright {

/// The state of the run in one chapter scene: status, lives, points, and the pause with its resume countdown.
class GameManager : public Tools::Singleton<GameManager>, public Tessen::IClientEventListener {
public:
    enum class GameStatus { BeforeGameStart, GameInProgress, Paused, GameOver, LifeLost };

    int TotalLives = 5;               // on Android
    int TotalLivesInDebugMode = 300;  // elsewhere
    int CurrentLives = 0;
    float Points = 0;
    float TimeScale = 1;  // applied when the scene starts
    GameStatus Status = GameStatus::BeforeGameStart;
    /// Raised after every `SetStatus`.
    Signal<> GameManagerInspectorNeedRedraw;

    /// Also shows the banner for a run in progress or paused, and an interstitial for a pause.
    void SetStatus(GameStatus newStatus);
    void Reset();

    /// Does nothing in the tutorial.
    void Pause();
    /// Ends a pause at once. Paused sound effects stay paused.
    void UnPause();
    /// Restores the status at once, and the flow of time after the countdown.
    void UnPauseByCountdown();
    /// Remembers the present scale for `ResetTimeScale`, unless time stands still.
    void SetTimeScale(float newTimeScale);
    void ResetTimeScale();

    void SetLives(int lives);
    void LoseLives(int lives);

    void AddPoints(float pointsToAdd);
    void SetPoints(float points);
    void SetPointsPerSecond(float newPointsPerSecond) { pointsPerSecond = newPointsPerSecond; }
    /// Has no effect: a chapter's score is its distance.
    void AutoIncrementScore(bool status) {}
    /// Adds the points per second for as long as it runs, while the run is in progress.
    Routine IncrementScore();

    void OnClientEventHandler(Tessen::ClientEventType type, Tessen::ClientEventParams param) override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    Routine ResumeCountdown();

    float savedTimeScale = 0;
    float pointsPerSecond = 0;
    GameStatus statusBeforePause = GameStatus::BeforeGameStart;
};

}  // namespace Carrowen::Pathwright

using Carrowen::Pathwright::GameManager;
