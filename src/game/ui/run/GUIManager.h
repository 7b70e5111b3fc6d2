#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "game/core/events/CwEventManager.h"
#include "game/core/events/CwGameEvent.h"
#include "game/core/events/EventManager.h"
#include "game/core/singleton/Singleton.h"
#include "game/progression/missions/AchievementEvent.h"

class CanvasGroup;
class Image;
class InGameUIRewardCanvas;
class Label;

namespace Carrowen::Pathwright {

/// The switchboard of a chapter scene's screens, and the mission toast. Each screen does its own work when its
/// object is activated; the run managers decide which one is up.
class GUIManager : public Singleton<GUIManager>,
                   public CwEventListener<CwGameEvent>,
                   public Kestrow::Event::EventListener<Kestrow::Event::AchievementDisplayEvent> {
public:
    /// `GAMEOVER` covers every screen that closes a run. The pause is tracked by the run's status, not here.
    enum class GameGUIState { PLAYING, PAUSE, WAIT_REVIVE, GAMEOVER };

    Ref<SceneObject> UIWinCanvas;
    Ref<SceneObject> UIPopupCanvas;
    Ref<SceneObject> TouchController;
    Ref<SceneObject> PauseBtn;
    Ref<SceneObject> PauseBtnImageGO;

    Ref<CanvasGroup> AchievementDisplay;  // the mission toast
    Ref<Image> BackgroundProgress;
    Ref<Image> ProgressKeyImage;
    Ref<Label> MissionText;
    Ref<Label> ProgressText;
    Ref<Label> ProgressMaxText;

    Ref<SceneObject> InGameUIScreen;
    Ref<SceneObject> PauseScreen;
    Ref<SceneObject> WaitReviveScreen;
    Ref<SceneObject> GameOverScreen;
    Ref<InGameUIRewardCanvas> RewardScreen;
    Ref<SceneObject> CameraScreen;  // with the children "Guide", "Camera Btn_" and "Back Btn"
    Ref<Label> PointsText;
    Ref<Label> LevelText;
    Ref<Label> CountdownText;
    Ref<Image> Fader;

    GameGUIState currentState = GameGUIState::PLAYING;

    void OnCwEvent(const CwGameEvent& event) override;
    void OnEvent(const Kestrow::Event::AchievementDisplayEvent& event) override;

    /// Shows the HUD behind a black fader, which the level's fade-in then lifts.
    virtual void Initialize();
    virtual void InitializeLives() {}
    virtual void OnGameStart() {}

    /// Refused while the revive offer or a closing screen is up.
    virtual void SetPause(bool state);
    virtual void SetCountdownActive(bool state);
    virtual void SetCountdownText(const std::string& text);
    virtual void SetInGameScreen();
    virtual void SetGameOverScreen();
    virtual void SetLifeLostScreen();
    /// Clears the screen for the boards and gallery pieces that are shown before the game over.
    void SetGalleryScreen();

    virtual void OpenCameraScreen();
    virtual void CloseCameraScreen();
    /// The same, but leaves the other screens as they are.
    void HideCameraScreen();
    void HideGuideImage();

    virtual void RefreshPoints();
    virtual void SetLevelName(const std::string& name);
    /// The name with the track's difficulty and the hero's segment, for the development label.
    virtual void SetLevelNameTest(const std::string& name);

    /// Towards opaque or clear black, in `duration` seconds. While the screen darkens it takes no more presses.
    virtual void FaderOn(bool state, float duration);
    virtual void FaderTo(Color newColor, float duration);

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine ShowAchievement(Kestrow::Event::AchievementDisplayEvent event);
    void StopToast();
    /// Hides the HUD, the pause screen and the revive offer.
    /// off.
    void HideRideScreens();
    Routine Fade(Color color, float duration);
    void ShowHud(bool shown);

    Ref<SceneObject> guideImage;
    RoutineHandle runningCoroutine;
    RoutineHandle fade;
};

}  // namespace Carrowen::Pathwright
