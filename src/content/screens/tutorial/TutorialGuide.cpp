/*
 * Assembles the tutorial's canvas and the state machine that runs it. Each state is a clip that
 * sets which card, OK button and pause button are visible, and sends messages that stop or resume
 * the ride. `TutorialManager` moves between the states with triggers, a section number and a pause
 * flag. The cards are addressed by their index, so `AddLessonCards` must run before
 * `AddPauseCard`.
 */
#include "content/screens/tutorial/TutorialGuide.h"

#include "content/screens/common/ScreenClips.h"
#include "content/screens/common/SoundSwitchRow.h"
#include "content/screens/tutorial/LessonCards.h"
#include "content/screens/tutorial/Lessons.h"
#include "content/widgets/Widgets.h"
#include "engine/base/Format.h"
#include "engine/scene/Scene.h"
#include "game/ui/tutorial/TutorialManager.h"

using namespace widgets;

namespace {

// These serve both as names of the objects and as paths in the clips, so one constant keeps the
// two in step.
constexpr const char *kCards = "Cards", *kOkButton = "OK Btn", *kPauseButton = "Tutorial Pause Btn";
constexpr const char *kRiding = "Riding", *kPaused = "Paused";
// Lessons take the indices 0 to 8, so the pause card, added after them, is child 9. No child has
// index -1, which hides them all.
constexpr int kNoCard = -1, kPauseCard = kLessonCount;
constexpr float kNever = 1000;  // seconds

// The index comes as a float because clip values are floats; the cast turns it back into a whole
// number.
void ShowOnlyChild(SceneObject& parent, float index) {
    for (int i = 0; i < parent.ChildCount(); ++i) parent.Child(i).SetActive(i == static_cast<int>(index));
}

// Shown only from a full 1, so a value still on its way up keeps the object hidden.
void SetShown(SceneObject& object, float shown) {
    object.SetActive(shown >= 1);
}

/// Shows that card, and from `okAfter` seconds on the button that closes it. The pause button is for the ride.
AnimationClip Showing(int card, float okAfter = kNever) {
    // The OK button's value climbs in a line from 0 and reaches 1 at `okAfter`: with 0.6 it is 0.5
    // after 0.3 seconds, still hidden. With `kNever` it gets to only 0.006 within the 6 seconds.
    // The length also has to exceed the longest real wait, the 5 seconds of the fever.
    return AnimationClip{.length = 6}
        .Value(kCards, ShowOnlyChild, {{0, static_cast<float>(card)}})
        .Value(kOkButton, SetShown, {{0, 0}, {okAfter, 1, Easing::Linear}})
        .Value(kPauseButton, SetShown, {{0, card == kNoCard ? 1.0f : 0.0f}});
}

AnimationClip LessonClip(Lesson lesson) {
    constexpr float kReadFirst = 0.6f;  // seconds; a finger that is still steering must not close the card
    const int card = static_cast<int>(lesson);
    switch (lesson) {
        case Lesson::Steering:
            // No OK button here: after 1.8 seconds the clip itself lets the player go and hands
            // over the steering, while the banner stays up.
            return Showing(card)
                .Message(0, "IsControlGuideON")
                .Message(0, "StopPlayerFromAnim")
                .Message(1.8f, "ResumePlayerFromAnim")
                .Message(1.8f, "SidewaysControl");
        case Lesson::WrongBlocks: return Showing(card, kReadFirst).Message(0, "DiffColorContoller");
        case Lesson::Paint: return Showing(card, kReadFirst).Message(0, "BeginTutorial4WithGuideOff");
        case Lesson::OwnBlocks:  // with an empty gauge, so that the first fever is that of its lesson
            return Showing(card, kReadFirst).Message(0, "ResumePlayerAndInitFever").Message(0, "SameColorContoller");
        case Lesson::Fever:  // the fever closes it; the button is for a hero who cannot start one just now
            return Showing(card, 5).Message(0, "OnFeverHighlighted");
        case Lesson::Coins:
        case Lesson::Landing: return Showing(card, kReadFirst).Message(0, "StopPlayerFromAnim");
        case Lesson::Welcome:
        case Lesson::Complete: break;
    }
    // Welcome and Complete carry their own buttons, so the shared one never shows.
    return Showing(card).Message(0, "StopPlayerFromAnim");
}

AnimatorController GuideAnimation() {
    // Pausing starts only from riding, so it cannot replace an open lesson card. The fades are 0
    // because the card index is animated as a number, and a blend from 2 to 5 could pass through
    // the cards between.
    AnimatorController guide{
        .states = {{kRiding, Showing(kNoCard)}, {kPaused, Showing(kPauseCard)}},
        .transitions = {
            {.to = kRiding, .trigger = TutorialManager::kCloseTrigger, .fade = 0},
            {.from = kRiding, .to = kPaused, .flag = TutorialManager::kPauseFlag, .fade = 0},
            {.from = kPaused, .to = kRiding, .flag = TutorialManager::kPauseFlag, .flagValue = false, .fade = 0}}};
    for (int section = 0; section < kLessonCount; ++section) {
        const std::string state = Format("Lesson {0}", section);
        guide.states.push_back({state, LessonClip(static_cast<Lesson>(section))});
        // All lessons share one trigger, and the section number decides which transition fits:
        // section 3 leads to "Lesson 3", the card for the wrong blocks. The number therefore has
        // to be set by the time the trigger fires.
        guide.transitions.push_back({.to = state,
                                     .trigger = TutorialManager::kNextTrigger,
                                     .flag = TutorialManager::kSectionParameter,
                                     .fade = 0,
                                     .flagEquals = section});
    }
    return guide;
}

// Must come right after the lesson cards to get the index `kPauseCard`.
void AddPauseCard(SceneObject& cards, TutorialManager& tutorial) {
    const Dialog dialog = AddDialog(cards, "Tutorial Pause", {.size = {470, 280}, .y = 40, .titleKey = "pause.title"});
    Hidden(dialog.root);
    const SoundSwitchRow switches = AddSoundSwitchRow(dialog.card, Top(0, 100, 426, 54));
    tutorial.PauseMusicButton = switches.music;
    tutorial.PauseSFXButton = switches.sfx;
    tutorial.ResumeButton =
        AddButton(dialog.card, "Tutorial Resume Btn", Bottom(0, 74, 320, 74), {.key = "pause.resume", .icon = "play"});
    tutorial.PauseHomeButton = AddButton(dialog.card, "Tutorial Home Btn", Bottom(0, -66, 226, 66),
                                         {.color = kWhite, .key = "pause.home", .icon = "home", .size = 24});
}

}  // namespace

TutorialManager& AddTutorialGuide(Scene& scene) {
    SceneObject& canvas = AddCanvas(scene, "Tutorial Guide", 10);
    auto& tutorial = canvas.Add<TutorialManager>();
    tutorial.PauseButton = AddIconButton(canvas, kPauseButton, TopRight(42, 36, 54, 50), "pause", kGlass);
    SceneObject& cards = AddRect(canvas, kCards);
    AddLessonCards(cards, tutorial);
    AddPauseCard(cards, tutorial);
    // One button serves several lessons, so it sits on the canvas beside the cards, where
    // switching cards does not touch it.
    tutorial.GuideOKButton = AddButton(canvas, kOkButton, kLessonButtonSpot, {.key = "tutorial.ok", .icon = "check"});
    PopIn(Hidden(tutorial.GuideOKButton->Object()));
    // No clip of the guide mentions this button, so changing state neither shows nor hides it.
    tutorial.SkipButton = AddButton(canvas, "Skip Btn", TopRight(85, 98, 140, 46),
                                    {.color = kGlass, .key = "tutorial.skip", .icon = "skip", .size = 20});
    // The animator sits on the canvas because the clips' paths name its direct children.
    tutorial.animator = screen_clips::AddRealTimeAnimator(canvas, GuideAnimation());
    return tutorial;
}
