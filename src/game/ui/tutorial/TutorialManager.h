#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "game/core/events/IClientEventListener.h"
#include "game/core/singleton/Singleton.h"
#include "game/ui/common/SoundSwitches.h"

class Animator;
class Button;
namespace Carrowen::Tools {
class RigidbodyInterface;
}

/// Runs the guided ride: advances the guide animation as the hero enters each section, and holds the game still
/// while a card is up.
class TutorialManager : public Singleton<TutorialManager>, public Tessen::IClientEventListener {
public:
    /// Which tutorial the scene plays; set before it loads.
    static inline int tutorialIndex = 0;

    // The parameters of the guide animation.
    static constexpr const char* kSectionParameter = "Tutorial";
    static constexpr const char* kNextTrigger = "NextTrigger";
    static constexpr const char* kCloseTrigger = "Close";
    static constexpr const char* kPauseFlag = "IsPause";
    static constexpr const char* kGuideFlag = "IsGuide";

    Ref<Animator> animator;  // on this object: its clips call the guide hooks below by name
    Ref<Animator> addhealthAni;
    Ref<Animator> reduceHealthAni;
    Ref<Button> PauseButton;
    Ref<Button> ResumeButton;
    Ref<Button> GuideOKButton;
    Ref<Button> TrainingGoButton;
    Ref<Button> TutorialFinishButton;
    Ref<Button> SkipButton;
    Ref<Button> PauseHomeButton;
    Ref<Button> PauseMusicButton;
    Ref<Button> PauseSFXButton;
    std::vector<Ref<SceneObject>> tutorialLevels;  // by tutorial
    Ref<SceneObject> guideControl;

    int currentTutorialIdx = -1;  // the highest section reached
    bool isPlayerFreezed = false;
    Ref<Carrowen::Tools::RigidbodyInterface> playerRigidbody;

    void SkipTutorial();
    /// Banks the ride's coins, as skipping does not.
    void FinishTutorial();
    void GotoMain();

    void OnTriggerLevel(int newAreaIndex, Carrowen::Tools::RigidbodyInterface* heroBody);
    /// Puts him back on the track; it costs no life.
    void OnPlayerCharacterDead(Vec3 deadPosition);
    void OnFeverStarted();
    void OnGuideOKButton();
    void OnClickPauseButton();
    void OnClickResumeButton();
    void OnClientEventHandler(Tessen::ClientEventType type, Tessen::ClientEventParams params) override;
    void SetMusicBtnBySMOption();

    // The guide hooks.
    void OnFeverHighlighted();
    void StopPlayerFromAnim();
    void ResumePlayerFromAnim();
    void ResumePlayerAndInitFever();
    void IsControlGuideON();
    void BeginTutorial4WithGuideOff();
    void SidewaysControl();
    void DiffColorContoller();
    void SameColorContoller();

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnMessage(std::string_view name) override;

private:
    void BindButtons();
    void Hold();
    void FreezePlayerMoving(bool freeze);
    void ExplainHealth(Ref<Animator> explanation, const char* trigger);
    void Leave(std::string_view analyticsEvent);

    SoundSwitches switches;
};
