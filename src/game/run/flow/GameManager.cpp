/*
 * Holds the run's status, lives and points, and controls the game's time scale around pauses.
 * Status changes go through `SetStatus`, which stores the value and then signals observers; the
 * pause methods, `Reset` and the level flow all use it. A pause sets the scale to 0 and keeps the
 * earlier one in `savedTimeScale`, which the countdown puts back when it ends. Score and life
 * setters store first and refresh the GUI afterwards, so the GUI reads current values.
 */
#include "game/run/flow/GameManager.h"

#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/host/Application.h"
#include "engine/routine/Scheduler.h"
#include "engine/ui/Label.h"
#include "game/core/Names.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/events/ClientEventManager.h"
#include "game/core/sdk/SDKManager.h"
#include "game/run/flow/LevelManager.h"
#include "game/run/flow/RunEvents.h"
#include "game/ui/run/GUIManager.h"

namespace Carrowen::Pathwright {
namespace {

constexpr int kLives = 3;

// The names are indexed by the enum's numeric value, so their order and number must match
// `GameStatus`.
void LogStatus(GameManager::GameStatus status) {
    static constexpr const char* kNames[]{"BeforeGameStart", "GameInProgress", "Paused", "GameOver", "LifeLost"};
    Log::Info(Format("设置游戏状态：{0}", kNames[static_cast<int>(status)]));
}

}  // namespace

// Both totals are overwritten with `kLives`, so the header's 5 and 300 do not last past this
// point. Lives carried over from the previous chapter take precedence over a fresh set.
void GameManager::OnStart() {
    TotalLives = TotalLivesInDebugMode = kLives;
    if (LevelManager::maintainedData) {
        CurrentLives = LevelManager::maintainedData->remainLives;
    } else {
        CurrentLives = Application::Current().platform == Platform::Android ? TotalLives : TotalLivesInDebugMode;
    }
    Log::Info(Format("设置了复活次数为：{0}", CurrentLives));
    // Seeds the saved scale, which starts at 0; without this, a `ResetTimeScale` before any
    // `SetTimeScale` would freeze the game.
    savedTimeScale = TimeScale;
    Time::SetScale(TimeScale);
    if (GUIManager* gui = GUIManager::Existing()) gui->Initialize();
    Tessen::EventManager::Instance().RegisterClientEventListener(Tessen::ClientEventType::ReturnGame, *this);
}

void GameManager::OnFrame() {
    // Puts the scale back to 0 if something else changed it during a pause. This is why the status
    // must leave `Paused` for time to keep flowing.
    if (Status == GameStatus::Paused && Time::Scale() != 0) Time::SetScale(0);
}

void GameManager::OnDestroy() {
    Tessen::EventManager::Instance().UnRegisterClientEventListener(Tessen::ClientEventType::ReturnGame, *this);
    // A run left during slow motion must not slow the scenes that follow.
    if (IsRegistered()) Time::SetScale(1);
}

void GameManager::OnApplicationQuit() {
    RaiseRunEvent(CwGameEvent::kSave);
}

void GameManager::OnClientEventHandler(Tessen::ClientEventType type, Tessen::ClientEventParams) {
    if (type == Tessen::ClientEventType::ReturnGame) Log::Info("事件响应成功++++");
}

void GameManager::SetStatus(GameStatus newStatus) {
    if (newStatus == GameStatus::GameInProgress || newStatus == GameStatus::Paused) SDKManager::Instance().ShowBanner();
    if (newStatus == GameStatus::Paused) SDKManager::Instance().ShowInters();
    LogStatus(newStatus);
    Status = newStatus;
    GameManagerInspectorNeedRedraw();
}

void GameManager::Reset() {
    SDKManager::Instance().ShowBanner();
    Points = 0;
    TimeScale = 1;
    SetStatus(GameStatus::GameInProgress);
    RaiseRunEvent(CwGameEvent::kGameStart);
    if (GUIManager* gui = GUIManager::Existing()) gui->RefreshPoints();
}

// Pausing again during the resume countdown is allowed: the running countdown is stopped and its
// display hidden first, so it cannot restart time behind the pause screen. Time is still at 0
// then, so the scale saved by the first pause survives.
void GameManager::Pause() {
    if (LevelManager::Instance().IsTutorial) return;
    Scheduler::Stop(RoutineTags::kPause);
    if (GUIManager* gui = GUIManager::Existing()) gui->SetCountdownActive(false);
    SetTimeScale(0);
    LogStatus(Status);
    // A second call while already paused must not record `Paused` as the status to return to.
    if (Status != GameStatus::Paused) statusBeforePause = Status;
    SetStatus(GameStatus::Paused);
    SoundManager::Instance().PauseAllSFX();
    RaiseRunEvent(CwGameEvent::kPauseOn);
    Log::Info("游戏暂停");
}

// Goes to `GameInProgress` whatever the status was before the pause, unlike the countdown, which
// restores `statusBeforePause`.
void GameManager::UnPause() {
    ResetTimeScale();
    SetStatus(GameStatus::GameInProgress);
    RaiseRunEvent(CwGameEvent::kPauseOff);
    Log::Info("Unpause");
}

void GameManager::UnPauseByCountdown() {
    Scheduler::Stop(RoutineTags::kPause);
    // Runs on real time because the game's scale is 0 throughout the countdown. Stopping the tag
    // first keeps two requests from counting side by side.
    Scheduler::Run(*this, ResumeCountdown(), {.tag = RoutineTags::kPause, .segment = Segment::RealTime});
}

Routine GameManager::ResumeCountdown() {
    SetStatus(statusBeforePause);
    RaiseRunEvent(CwGameEvent::kPauseOff);
    const Ref<GUIManager> gui = GUIManager::Existing();
    const bool shown = gui && gui->CountdownText;
    if (shown) {
        gui->CountdownText->color = kWhite;
        gui->SetCountdownActive(true);
    }
    // With `StartCountdown` at 3 this shows 3, 2, 1 and lasts three seconds. A value of 0 or less
    // skips the loop, and time resumes at once.
    for (int left = LevelManager::Instance().StartCountdown; left > 0; --left) {
        if (shown) gui->SetCountdownText(std::to_string(left));
        co_await Seconds(1);
    }
    ResetTimeScale();
    // The pause may have begun in slow motion, which no later reset must bring back.
    savedTimeScale = TimeScale;
    Log::Info("ResetTimeScale");
    SoundManager::Instance().UnPauseAllSFX();
    if (shown) gui->SetCountdownActive(false);
}

void GameManager::SetTimeScale(float newTimeScale) {
    // A scale of 0 is not saved. Slowing to 0.5 and then pausing saves 0.5, and a second call with
    // 0 leaves that 0.5 in place.
    if (Time::Scale() != 0) savedTimeScale = Time::Scale();
    Time::SetScale(newTimeScale);
}

void GameManager::ResetTimeScale() {
    Time::SetScale(savedTimeScale);
}

void GameManager::SetLives(int lives) {
    CurrentLives = lives;
    if (GUIManager* gui = GUIManager::Existing()) gui->InitializeLives();
}

void GameManager::LoseLives(int lives) {
    SetLives(CurrentLives - lives);
}

void GameManager::SetPoints(float points) {
    Points = points;
    if (GUIManager* gui = GUIManager::Existing()) gui->RefreshPoints();
}

void GameManager::AddPoints(float pointsToAdd) {
    SetPoints(Points + pointsToAdd);
}

Routine GameManager::IncrementScore() {
    constexpr float kInterval = 0.01f;  // seconds
    while (true) {
        // At 20 points per second each pass adds 0.2. Other statuses add nothing, but the loop
        // keeps waiting and picks up again when the run continues.
        if (Status == GameStatus::GameInProgress && pointsPerSecond != 0) AddPoints(pointsPerSecond * kInterval);
        co_await Seconds(kInterval);
    }
}

}  // namespace Carrowen::Pathwright
