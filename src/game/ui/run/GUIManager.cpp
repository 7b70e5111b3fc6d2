/*
 * Switches the screens of a chapter scene and drives its fader, labels and mission toast. Other
 * managers call the Set and Open methods, while pause, game start and missions arrive as events.
 * currentState records which phase is up, and SetPause reads it to decide whether it may act. The
 * fader and the toast each keep a routine handle, so that a new request stops the one still
 * running. Screens and labels that a scene leaves out are mostly skipped.
 */
#include "game/ui/run/GUIManager.h"

#include "engine/base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/graphics/CwFade.h"
#include "game/core/graphics/ViewBlur.h"
#include "game/core/language/Tr.h"
#include "game/core/platform/ScreenshotManager.h"
#include "game/player/input/InputManager.h"
#include "game/player/input/SwipePadHandler.h"
#include "game/progression/missions/MissionFace.h"
#include "game/progression/missions/TolvaneAchievement.h"
#include "game/run/flow/GameManager.h"
#include "game/run/flow/LevelManager.h"
#include "game/run/theme/ThemeManager.h"
#include "game/run/track/TolvriderSpawner.h"

namespace Carrowen::Pathwright {

using Kestrow::Event::AchievementDisplayEvent;

namespace {

constexpr float kToastSeconds = 2;
constexpr std::string_view kShutterButton = "Camera Btn_", kPhotoBackButton = "Back Btn";

/// A scene may leave out the screens that it has no use for.
void Show(SceneObject* screen, bool shown) {
    if (screen) screen->SetActive(shown);
}

void ShowSwipePad(bool shown) {
    Kestrow::SwipePadHandler* pad = Kestrow::SwipePadHandler::Existing();
    // Scenes without a swipe pad need nothing here. Where there is one, it catches input only
    // while it is shown.
    if (!pad) return;
    pad->Object().SetActive(shown);
    pad->mine->catchesInput = shown;
}

}  // namespace

void GUIManager::OnEnable() {
    // Each listener started here is stopped in OnDisable, so a disabled manager receives no
    // events. Add new event types in both places.
    Tools::CwEventStartListening<CwGameEvent>(*this);
    Kestrow::Event::EventStartListening<AchievementDisplayEvent>(*this);
}

void GUIManager::OnDisable() {
    Tools::CwEventStopListening<CwGameEvent>(*this);
    Kestrow::Event::EventStopListening<AchievementDisplayEvent>(*this);
}

void GUIManager::OnCwEvent(const CwGameEvent& event) {
    // Pause events go through SetPause, so they too are refused while the revive offer or a
    // closing screen is up.
    if (event.EventName == CwGameEvent::kPauseOn) SetPause(true);
    if (event.EventName == CwGameEvent::kPauseOff) SetPause(false);
    if (event.EventName == CwGameEvent::kGameStart) OnGameStart();
}

void GUIManager::Initialize() {
    RefreshPoints();
    InitializeLives();
    // Set before SetPause below, which would return early if the state were still WAIT_REVIVE or
    // GAMEOVER.
    currentState = GameGUIState::PLAYING;
    // In the tutorial the pause screen, the toast and the fader stay as they are.
    if (LevelManager::InTutorial()) return;
    SetPause(false);
    StopToast();
    FaderOn(true, 0);
}

// Screens

void GUIManager::ShowHud(bool shown) {
    Show(PauseBtn, shown);
    Show(InGameUIScreen, shown);
}

void GUIManager::HideRideScreens() {
    ShowHud(false);
    Show(PauseScreen, false);
    Show(WaitReviveScreen, false);
}

void GUIManager::SetPause(bool state) {
    // A scene without a pause screen also keeps its HUD and gets no blur, since nothing would
    // cover the ride.
    if (!PauseScreen || currentState == GameGUIState::WAIT_REVIVE || currentState == GameGUIState::GAMEOVER) return;
    SetViewBlur(state);
    ShowHud(!state);
    PauseScreen->SetActive(state);
}

void GUIManager::SetInGameScreen() {
    // The only way back from the revive offer or a closing screen besides Initialize: it resets
    // the state so that pausing works again.
    currentState = GameGUIState::PLAYING;
    SetViewBlur(false);
    ShowHud(true);
    Show(PauseScreen, false);
    Show(WaitReviveScreen, false);
    Show(GameOverScreen, false);
}

void GUIManager::SetLifeLostScreen() {
    currentState = GameGUIState::WAIT_REVIVE;
    StopToast();
    SetViewBlur(true);
    HideRideScreens();
    Show(GameOverScreen, false);
    Show(WaitReviveScreen, true);
}

void GUIManager::SetGalleryScreen() {
    // GAMEOVER is set already for the gallery, so pausing is refused from here on.
    // SetGameOverScreen builds on this and adds the blur and its own screen.
    currentState = GameGUIState::GAMEOVER;
    HideRideScreens();
}

void GUIManager::SetGameOverScreen() {
    SetGalleryScreen();
    StopToast();
    SetViewBlur(true);
    Show(GameOverScreen, true);
}

void GUIManager::SetCountdownActive(bool state) {
    if (CountdownText) CountdownText->Object().SetActive(state);
}

void GUIManager::SetCountdownText(const std::string& text) {
    if (CountdownText) CountdownText->text = text;
}

// Photo mode

void GUIManager::OpenCameraScreen() {
    HideRideScreens();
    Show(GameOverScreen, false);
    if (!CameraScreen) return;
    CameraScreen->SetActive(true);
    ShowSwipePad(true);
    // Kept so that HideGuideImage can hide it later. Before the first opening it is null, which
    // Show ignores.
    guideImage = CameraScreen->Find("Guide");
    Show(guideImage, true);
    for (std::string_view name : {kShutterButton, kPhotoBackButton}) {
        const SceneObject* child = CameraScreen->Find(name);
        if (!child) continue;
        Signal<>& onClick = child->Require<Button>().onClick;
        // The screen can be opened repeatedly, and without this each opening would add another set
        // of handlers, so one press would take several pictures. It also drops handlers added
        // elsewhere.
        onClick.Clear();
        // The shutter button gets this handler as well as the one below, so a press takes the
        // picture and also leaves photo mode. The back button only leaves.
        if (name == kShutterButton) onClick.Add(*this, [] { ScreenshotManager::Instance().Capture(false); });
        onClick.Add(*this, [] { InputManager::Instance().GotoNormalState(); });
    }
}

void GUIManager::CloseCameraScreen() {
    HideRideScreens();
    Show(GameOverScreen, false);
    ShowHud(true);
    HideCameraScreen();
}

void GUIManager::HideCameraScreen() {
    Show(CameraScreen, false);
    ShowSwipePad(false);
}

void GUIManager::HideGuideImage() {
    Show(guideImage, false);
}

// Labels

void GUIManager::RefreshPoints() {
    if (!PointsText) return;
    const auto points = static_cast<int64_t>(std::round(GameManager::Instance().Points));
    // Splits the rounded points into millions, thousands and ones, each padded to three digits:
    // 1234567.4 shows as "001 234 567". From a billion on, the first group simply grows longer.
    PointsText->text = Format("{0:D3} {1:D3} {2:D3}", points / 1'000'000, points / 1000 % 1000, points % 1000);
}

void GUIManager::SetLevelName(const std::string& name) {
    // Where a LevelManager exists, the plain name is ignored, and the label is left to
    // SetLevelNameTest.
    if (LevelText && !LevelManager::IsExist()) LevelText->text = name;
}

void GUIManager::SetLevelNameTest(const std::string& name) {
    if (!LevelText) return;
    const LevelManager& level = LevelManager::Instance();
    // Before the first spawner or segment is known, its part of the label stays empty.
    const std::string_view difficulty = level.LastSpawner() ? NameOf(level.LastSpawner()->CurrentDifficulty()) : "";
    LevelText->text =
        Format("{0} - {1} - {2}", name, difficulty, level.LastEnterMap() ? level.LastEnterMap()->name : "");
}

// The fader

void GUIManager::FaderOn(bool state, float duration) {
    FaderTo(state ? kBlack : kClear, duration);
}

void GUIManager::FaderTo(Color newColor, float duration) {
    if (!Fader) return;
    // Two fades running together would both set the image's colour, so the earlier one is stopped
    // first.
    fade.Stop();
    Fader->Object().SetActive(true);
    // Decided by the target colour and not the current one: a fade to clear lets presses through
    // from its start, while a fade to black blocks them at once.
    Fader->catchesInput = newColor.a > 0;
    fade = StartRoutine(Fade(newColor, duration));
}

Routine GUIManager::Fade(Color color, float duration) {
    Routine fading = CwFade::FadeImage(Fader, duration, color);
    co_await fading;
    // Once fully clear, the fader is switched off; FaderTo switches it on again before the next
    // fade.
    Fader->Object().SetActive(color.a > 0);
}

// The mission toast

void GUIManager::OnEvent(const AchievementDisplayEvent& event) {
    if (LevelManager::InTutorial() || !AchievementDisplay) return;
    // Stops an earlier toast, whose pending hide would cut the new one short. If a second mission
    // came 1.5 seconds after the first, it would otherwise vanish after half a second instead of
    // two.
    runningCoroutine.Stop();
    runningCoroutine = StartRoutine(ShowAchievement(event));
}

void GUIManager::StopToast() {
    runningCoroutine.Stop();
    // A stopped routine never reaches its own hiding step, so the toast has to be hidden here.
    if (AchievementDisplay) AchievementDisplay->alpha = 0;
}

// The event is taken by value because the routine runs on after OnEvent has returned.
Routine GUIManager::ShowAchievement(AchievementDisplayEvent event) {
    const Kestrow::Achievement::MissionFace face(
        *event.achievement, [](int set) { return ThemeManager::Instance().originalSets().at(set).color; });
    face.ShowBar(*BackgroundProgress, *ProgressKeyImage);
    const bool timed = event.achievement->eventType == AchievementGameEventType::RunForSeconds;
    // Only timed missions get the unit added to their title.
    MissionText->text = timed ? Tr("{0} sec", face.Title()) : face.Title();
    ProgressText->text = face.ProgressWithinTarget();
    ProgressMaxText->text = face.Target();

    // Shown only after all texts and the bar are filled, so the previous mission's values are
    // never seen.
    AchievementDisplay->alpha = 1;
    co_await Seconds(kToastSeconds);
    AchievementDisplay->alpha = 0;
}

}  // namespace Carrowen::Pathwright
