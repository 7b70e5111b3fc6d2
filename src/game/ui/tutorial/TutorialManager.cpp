/*
 * Runs the ride through one animator. Section triggers raise its section number, and its clips
 * call back by name through OnMessage into hooks that freeze or release the ride. Cards, pausing
 * and resuming share FreezePlayerMoving, which ties the view blur to the global time scale and
 * remembers the state in isPlayerFreezed. Skipping and finishing both end in Leave, which marks
 * the tutorial complete, clears the ride's data and loads the main scene.
 */
#include "game/ui/tutorial/TutorialManager.h"

#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/input/Actions.h"
#include "engine/routine/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "game/core/Names.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/events/ClientEventManager.h"
#include "game/core/graphics/ViewBlur.h"
#include "game/core/language/LanguageManager.h"
#include "game/core/physics/RigidbodyInterface.h"
#include "game/core/platform/EventLogManager.h"
#include "game/data/GameDataManager.h"
#include "game/player/components/FeverComponent.h"
#include "game/run/flow/LevelManager.h"
#include "game/run/flow/LoadingSceneManager.h"
#include "game/ui/tutorial/Tutorial.h"

using Tessen::ClientEventType;

namespace {

constexpr float kRespawnHeight = 3;        // metres
constexpr float kSteeringPractice = 3.5f;  // seconds
constexpr float kHealthCardDelay = 0.2f;   // seconds, for the hit to be seen first

}  // namespace

void TutorialManager::OnCreate() {
    Singleton::OnCreate();
    switches = SoundSwitches::Find(PauseMusicButton->Object(), PauseSFXButton->Object());
    BindButtons();
    SoundManager::Instance().PlayBackgroundMusicTutorial();
    EventLogManager::SendEventLog(EventLogManager::tutorial_start);
    // Leaves one level active: with index 1 and three levels, the first and third are switched
    // off. An index past the list leaves the scene's own active states alone.
    if (tutorialIndex < std::ssize(tutorialLevels)) {
        for (int i = 0; i < std::ssize(tutorialLevels); ++i) tutorialLevels[i]->SetActive(i == tutorialIndex);
    }
    Tessen::EventManager::Instance().RegisterClientEventListener(ClientEventType::ReturnGame, *this);
}

void TutorialManager::BindButtons() {
    const auto bind = [this](const Ref<Button>& button, void (TutorialManager::*action)()) {
        button->onClick.Add(*this, [this, action] { (this->*action)(); });
    };
    bind(PauseButton, &TutorialManager::OnClickPauseButton);
    bind(ResumeButton, &TutorialManager::OnClickResumeButton);
    bind(GuideOKButton, &TutorialManager::OnGuideOKButton);
    bind(TrainingGoButton, &TutorialManager::OnGuideOKButton);
    bind(TutorialFinishButton, &TutorialManager::FinishTutorial);
    bind(SkipButton, &TutorialManager::SkipTutorial);
    // Going home from the pause menu counts as skipping, so the tutorial is marked complete but
    // its coins are not banked.
    bind(PauseHomeButton, &TutorialManager::SkipTutorial);
    PauseMusicButton->onClick.Add(*this, [this] { switches.ToggleMusic(true); });
    PauseSFXButton->onClick.Add(*this, [this] { switches.ToggleSfx(); });
}

void TutorialManager::OnEnable() {
    LanguageManager::LanguageChanged.Add(*this, [this] { SetMusicBtnBySMOption(); });
    // Brings the buttons up to date at once, as language changes are not heard while this is
    // disabled.
    SetMusicBtnBySMOption();
}

// The back button presses whichever of the two buttons is on offer.
void TutorialManager::OnFrame() {
    if (!Actions::Pressed(ActionNames::kPause)) return;
    // The else keeps one press from resuming and then pausing again in the same frame.
    if (Ui::IsReachable(*ResumeButton)) {
        OnClickResumeButton();
    } else if (Ui::IsReachable(*PauseButton)) {
        OnClickPauseButton();
    }
}

void TutorialManager::OnDisable() {
    LanguageManager::LanguageChanged.Remove(*this);
}

void TutorialManager::OnDestroy() {
    // The time scale is global and is 0 when the player leaves from the pause menu or a card.
    // Without this the next scene would start frozen.
    Time::SetScale(1);
    // Existing can give null, so teardown does not count on the sound manager still being there.
    if (SoundManager* sound = SoundManager::Existing()) sound->StopBackgroundMusicTutorial();
    Tessen::EventManager::Instance().UnRegisterClientEventListener(ClientEventType::ReturnGame, *this);
}

void TutorialManager::SetMusicBtnBySMOption() {
    switches.Refresh();
}

// Leaving

void TutorialManager::SkipTutorial() {
    Leave(EventLogManager::tutorial_skip);
}

void TutorialManager::FinishTutorial() {
    // Must come before Leave, which resets the in-game data that this saves.
    if (auto* game = Kestrow::GameDataManager::Existing()) game->SaveTutorialIngameData();
    Leave(EventLogManager::tutorial_complete);
}

void TutorialManager::Leave(std::string_view analyticsEvent) {
    // Skipping marks it complete as well, so GetCurrentTarget moves on to the next open tutorial.
    // An index outside the table marks nothing.
    if (const Tutorial* tutorial = Tutorial::GetTutorial(tutorialIndex)) tutorial->SetIsComplete(true);
    EventLogManager::SendEventLog(analyticsEvent);
    Kestrow::DataManagerBase::Active().ResetIngameData();  // or the first real run would start with these coins
    // Delayed calls, such as the steering timer or a health card, must not act on the ride once it
    // is being left.
    Scheduler::StopAll();
    GotoMain();
}

void TutorialManager::GotoMain() {
    Kestrow::GameDataManager::Instance().LoadMainScene();
}

// The ride

void TutorialManager::OnTriggerLevel(int newAreaIndex, Carrowen::Tools::RigidbodyInterface* heroBody) {
    playerRigidbody = heroBody;
    // Sections only advance. The index starts at -1, so section 0 counts as new; after section 2,
    // entering 2 or 1 again changes nothing in the animation. The body above is stored either way.
    if (newAreaIndex <= currentTutorialIdx) return;
    currentTutorialIdx = newAreaIndex;
    animator->SetTrigger(kNextTrigger);
    animator->SetInteger(kSectionParameter, newAreaIndex);
}

void TutorialManager::OnPlayerCharacterDead(Vec3 deadPosition) {
    // Keeps the distance he had covered but centres him and drops him from above: a death at (2,
    // -5, 140) puts him at (0, 3, 140).
    Carrowen::Pathwright::LevelManager::Instance().TutorialResetCharacter({0, kRespawnHeight, deadPosition.z});
}

void TutorialManager::OnFeverStarted() {
    Log::Info("OnFeverStart");
    // Starting the fever answers the card as the OK button would, which also lifts the freeze that
    // OnFeverHighlighted set.
    OnGuideOKButton();
}

// Closes the current card and lets the ride go on. It is reached from two buttons, from the start
// of the fever and from the steering timer, so it must also work when nothing is frozen.
void TutorialManager::OnGuideOKButton() {
    FreezePlayerMoving(false);
    animator->SetTrigger(kCloseTrigger);
    // OnTriggerLevel never passes on a negative section, so -1 stands for none. currentTutorialIdx
    // keeps its value, and the closed section does not open again.
    animator->SetInteger(kSectionParameter, -1);
}

void TutorialManager::OnClickPauseButton() {
    animator->SetBool(kPauseFlag, true);
    Hold();
}

void TutorialManager::OnClickResumeButton() {
    FreezePlayerMoving(false);
    animator->SetBool(kPauseFlag, false);
    // Set here too, because FreezePlayerMoving returns early and leaves the scale alone when the
    // ride was not marked as frozen.
    Time::SetScale(1);
    Log::Info("恢复");
}

void TutorialManager::OnClientEventHandler(ClientEventType type, Tessen::ClientEventParams) {
    if (type == ClientEventType::ReturnGame) Hold();
}

void TutorialManager::Hold() {
    FreezePlayerMoving(true);
    // Needed when a card has already frozen the ride, since FreezePlayerMoving then does nothing.
    Time::SetScale(0);
    Log::Info("暂停");
}

void TutorialManager::FreezePlayerMoving(bool freeze) {
    // Stores the new state and compares it with the old one, so blur and time scale change only on
    // a real switch. Freezes do not nest: after two calls with true, a single call with false sets
    // the ride going.
    if (std::exchange(isPlayerFreezed, freeze) == freeze) return;
    if (!freeze) Log::Info("UnFreeze");
    SetViewBlur(freeze);
    Time::SetScale(freeze ? 0 : 1);
}

// The guide hooks

void TutorialManager::OnMessage(std::string_view name) {
    // The strings must match the names the animation clips send, letter for letter. A method can
    // be renamed freely, but its string has to stay as the clips have it. A name that is not
    // listed is ignored.
    static constexpr std::pair<std::string_view, void (TutorialManager::*)()> kHooks[] = {
        {"OnFeverHighlighted", &TutorialManager::OnFeverHighlighted},
        {"StopPlayerFromAnim", &TutorialManager::StopPlayerFromAnim},
        {"ResumePlayerFromAnim", &TutorialManager::ResumePlayerFromAnim},
        {"ResumePlayerAndInitFever", &TutorialManager::ResumePlayerAndInitFever},
        {"IsControlGuideON", &TutorialManager::IsControlGuideON},
        {"BeginTutorial4WithGuideOff", &TutorialManager::BeginTutorial4WithGuideOff},
        {"SidewaysControl", &TutorialManager::SidewaysControl},
        {"DiffColorContoller", &TutorialManager::DiffColorContoller},
        {"SameColorContoller", &TutorialManager::SameColorContoller}};
    for (const auto& [hookName, hook] : kHooks) {
        if (hookName == name) (this->*hook)();
    }
}

void TutorialManager::OnFeverHighlighted() {
    FeverComponent::Instance().ForceToGaugeFull();
    FreezePlayerMoving(true);
}

void TutorialManager::StopPlayerFromAnim() {
    FreezePlayerMoving(true);
}

void TutorialManager::ResumePlayerFromAnim() {
    FreezePlayerMoving(false);
}

void TutorialManager::ResumePlayerAndInitFever() {
    FreezePlayerMoving(false);
    FeverComponent::Instance().InitFeverGuageAmount();
}

void TutorialManager::IsControlGuideON() {
    animator->SetBool(kGuideFlag, true);
}

void TutorialManager::BeginTutorial4WithGuideOff() {
    animator->SetBool(kGuideFlag, false);
    FreezePlayerMoving(true);
}

void TutorialManager::SidewaysControl() {
    // Hides the guide's image by its colour alone, leaving its object active. The ride is not
    // frozen here, so the player can steer until the timer closes the card.
    guideControl->Require<Image>().color = kClear;
    Scheduler::CallAfter(*this, kSteeringPractice, [this] { OnGuideOKButton(); });
}

void TutorialManager::DiffColorContoller() {
    ExplainHealth(reduceHealthAni, "reduceHealth");
}

void TutorialManager::SameColorContoller() {
    ExplainHealth(addhealthAni, "addHealth");
}

// Shared by both colour hooks, which differ in animator and trigger. The trigger is kept as a bare
// pointer until the delay is over, so callers must pass a string that lives that long, as a
// literal does.
void TutorialManager::ExplainHealth(Ref<Animator> explanation, const char* trigger) {
    Scheduler::CallAfter(*this, kHealthCardDelay, [this, explanation, trigger] {
        // Enabled first, so that the animator is already on when it gets its trigger.
        explanation->SetEnabled(true);
        explanation->SetTrigger(trigger);
        FreezePlayerMoving(true);
    });
}
