/*
 * Builds the illustrated cards of the guided ride. Most lessons use a dialog with a stage for a
 * small looping scene; steering and fever use a banner that leaves the ride visible.
 * `AddLessonCards` adds them in the order of `Lesson`, since the guide later picks a card by its
 * place among the children. Cards are hidden at the start, and the parts that the manager works
 * with are stored in its fields on the way.
 */
#include "content/screens/tutorial/LessonCards.h"

#include "content/screens/common/ScreenClips.h"
#include "content/widgets/Widgets.h"
#include "game/ui/tutorial/TutorialManager.h"

using namespace widgets;
using namespace screen_clips;

namespace {

/// Returns the stage for its illustration.
SceneObject& AddLessonCard(SceneObject& cards, const char* name, const char* titleKey, const char* textKey) {
    const Dialog dialog = AddDialog(cards, name, {.size = {460, 480}, .y = 30, .titleKey = titleKey, .dim = 0.45f});
    Hidden(dialog.root);
    AddLabel(dialog.card, "Text", Top(0, 300, 404, 116), {.key = textKey, .size = 24, .wrap = true});
    return AddPanel(dialog.card, "Stage", Top(0, 146, 404, 172),
                    {.color = Rgb(0xBFDDFF), .radius = 20, .bottomColor = kRow})
        .Object();
}

/// A card without a button, which leaves the ride in view. Returns its root.
SceneObject& AddLessonBanner(SceneObject& cards, const char* name, const char* titleKey, const char* textKey) {
    // The root spans the whole canvas, so that a lesson can also place parts outside the card,
    // such as the drag track at the bottom.
    SceneObject& root = Hidden(AddRect(cards, name));
    SceneObject& card =
        PopIn(AddPanel(root, "Card", Top(0, 260, 460, 140), {.color = kWhite, .radius = 28, .lip = 7}).Object());
    AddRibbon(card, "Ribbon", Top(0, 0, 330, 60), titleKey);
    AddLabel(card, "Text", Inset(24, 42, 24, 10), {.key = textKey, .size = 24, .wrap = true});
    return root;
}

// The clip of the health lessons finds the block by its name "Block", so the two must change
// together.
void AddBlock(SceneObject& stage, float x, float y) {
    SceneObject& block =
        AddPanel(stage, "Block", Mid(x, y, 62, 58), {.color = kCoral, .radius = 14, .lip = 6}).Object();
    AddPanel(block, "Mark", Mid(0, 0, 26, 26), {.color = kWhite.WithAlpha(0.85f), .radius = kRound});
}

// The name "Rider" is the path that the clips of the health and landing lessons move. The token is
// returned so that a caller can pulse it or add a board.
SceneObject& AddRiderToken(SceneObject& stage, float x, float y, Color color) {
    SceneObject& token =
        AddPanel(stage, "Rider", Mid(x, y, 72, 72), {.color = color, .radius = kRound, .lip = 4}).Object();
    AddPanel(token, "Face", Whole(8), {.color = kWhite, .radius = kRound});
    AddIcon(token, "Icon", Whole(13), "riders");
    return token;
}

/// A rider runs into a coral block over and over, and his health goes from the one share to the other.
Animator& AddHealthLesson(SceneObject& stage, Color riderColor, float healthBefore, float healthAfter,
                          const char* trigger) {
    Slider& health = AddBar(stage, "Health", Top(14, 34, 240, 22), {.color = riderColor, .track = kWhite});
    // Matches the clip's first key, so the bar already stands right while the animator is off.
    health.SetValue(healthBefore);
    AddIcon(health.Object(), "Heart", Left(-8, 0, 42, 42), "heart");
    AddBlock(stage, 80, -26);
    AddRiderToken(stage, -120, -26, riderColor);

    // His own colour bursts, and the next block of it pops up once he has ridden clear; another throws him back.
    const bool own = riderColor == kCoral;
    // Both are offsets from the rider's start at -120. The hit brings him to 16, where his edge at
    // 16 + 36 = 52 just passes the block's left edge at 80 - 31 = 49. His own block lets him
    // through to 156, clear of its right edge at 111; another sends him back to -50.
    const Vec3 hit{136, 0, 0}, after{own ? 276 : 70, 0, 0};
    using Keys = std::vector<Keyframe<float>>;
    // The block swells at the hit, is gone by 0.95 and stays so until 1.3. The rider has reached
    // his end at 1.2, so it does not grow back over him.
    const Keys bursts{{0, 1}, {0.7f, 1}, {0.78f, 1.3f}, {0.95f, 0}, {1.3f, 0}, {1.6f, 1, Easing::OutBack}};
    const Keys stands{{0, 1}, {0.7f, 1}, {0.78f, 1.3f}, {0.95f, 1}};
    // The clip animates only numbers, so this passes the share on to the slider of the object at
    // the path.
    const auto setHealth = [](SceneObject& bar, float share) { bar.Require<Slider>().SetValue(share); };
    const AnimationClip clip =
        AnimationClip{.length = 2, .loop = true}
            .Offset("Rider", {{0, kZero}, {0.7f, hit, Easing::InQuad}, {1.2f, after, Easing::OutCubic}})
            .UniformScale("Block", own ? bursts : stands)
            .Value("Health", setHealth, {{0, healthBefore}, {0.7f, healthBefore}, {1.1f, healthAfter}});
    // The clip waits for its trigger, which differs between the two health lessons.
    Animator& animator = AddRealTimeAnimator(stage, OnTrigger(trigger, clip));
    // Both the animator and the trigger are needed to start the scene: it has to be enabled first,
    // through the reference that the manager keeps.
    animator.SetEnabled(false);
    return animator;
}

// The card brings its own button, placed on the stage's parent, the dialog's card, so that it lies
// below the illustration and not inside it.
void AddWelcome(SceneObject& cards, TutorialManager& tutorial) {
    SceneObject& stage = AddLessonCard(cards, "Welcome", "t001", "t009");
    Bob(AddIcon(stage, "Logo", Mid(0, 0, 360, 134), "logo").Object());
    tutorial.TrainingGoButton =
        AddButton(*stage.Parent(), "Go Btn", Bottom(0, 70, 280, 70), {.key = "tutorial.go", .icon = "play"});
}

// Uses a banner, as the player has to see the track while trying the controls.
void AddSteering(SceneObject& cards, TutorialManager& tutorial) {
    SceneObject& root = AddLessonBanner(cards, "Steering", "t002", "t040");
    SceneObject& shade = AddPanel(root, "Shade", Whole(), {.color = kInk.WithAlpha(0.45f), .radius = 0}).Object();
    // The shade fills the root and is added after the card, so it has to move to the first place
    // to lie behind it.
    shade.SetSiblingIndex(0);
    tutorial.guideControl = shade;
    SceneObject& track = AddPanel(root, "Drag", Bottom(0, 200, 300, 52), {.color = kGlass, .radius = kRound}).Object();
    AddIcon(track, "Left", Left(30, 0, 34, 34), "arrow_left");
    AddIcon(track, "Right", Right(30, 0, 34, 34), "arrow_right");
    Bob(AddIcon(track, "Hand", Mid(0, -34, 90, 90), "hand").Object(), {80, 0});
}

void AddCoins(SceneObject& cards) {
    SceneObject& stage = AddLessonCard(cards, "Coins", "t003", "t011");
    AddRiderToken(stage, -140, -20, kTeal);
    // The coins rise and fall in an arc from the rider's right.
    for (const Vec2 at : {Vec2{-56, -8}, {10, 18}, {76, 26}, {142, 6}}) {
        Turn(AddIcon(stage, "Coin", Mid(at.x, at.y, 54, 54), "coin").Object(), {0, 160, 0});
    }
}

// Reads from left to right: a teal rider, the paint, and the same token in coral, which pulses to
// mark the result.
void AddPaint(SceneObject& cards) {
    SceneObject& stage = AddLessonCard(cards, "Paint", "t005", "t013");
    AddRiderToken(stage, -146, 0, kTeal);
    AddIcon(stage, "Into", Mid(-80, 0, 30, 30), "arrow_right", kMuted);
    Bob(AddIcon(stage, "Paint", Mid(0, 0, 100, 100), "paint").Object());
    AddIcon(stage, "Out", Mid(80, 0, 30, 30), "arrow_right", kMuted);
    Pulse(AddRiderToken(stage, 146, 0, kCoral));
}

// The rider jumps and turns over once while crossing the ground, in a loop that needs no trigger,
// unlike the health lessons.
void AddLanding(SceneObject& cards) {
    SceneObject& stage = AddLessonCard(cards, "Landing", "tutorial.landing", "t043");
    AddPanel(stage, "Ground", Bottom(0, 42, 360, 8), {.color = kWhite, .radius = kRound});
    AddLabel(stage, "Hint", Bottom(0, 20, 380, 26), {.key = "tutorial.flip_hint", .size = 18, .color = kMuted});
    SceneObject& rider = AddRiderToken(stage, -130, 8, kCoral);
    // A child of the rider, so the board flips and shrinks with him.
    AddPanel(rider, "Board", Bottom(0, -6, 92, 10), {.color = kViolet, .radius = kRound});
    rider.SetLocalScale(kOne * 0.75f);
    // From x -130 he peaks 42 higher at 0 and lands at 130 after 1.6 seconds. The full turn of
    // -360 ends at the same moment, so he lands upright, then rests for 0.6 seconds before the
    // loop restarts.
    const AnimationClip flip =
        AnimationClip{.length = 2.2f, .loop = true}
            .Offset("Rider", {{0, kZero}, {0.8f, {130, 42, 0}, Easing::Linear}, {1.6f, {260, 0, 0}, Easing::Linear}})
            .Rotation("Rider", {{0, kZero}, {1.6f, {0, 0, -360}}});
    AddRealTimeAnimator(stage, {.states = {{.name = "Flip", .clip = flip}}});
}

// Has no button of its own; the guide's shared one appears late here, since the fever itself is
// meant to end the lesson.
void AddFever(SceneObject& cards) {
    SceneObject& root = AddLessonBanner(cards, "Fever", "tutorial.fever", "tutorial.fever_hint");
    Pulse(
        AddHeadline(root, "Cheer", Mid(0, 60, 480, 70), {.key = "t015", .size = 52, .outlineColor = kCoral}).Object());
    Bob(AddIcon(root, "Pointer", BottomRight(78, 236, 76, 76), "arrow_down", kSun).Object(), {0, 16}, 0.7f);
}

// Like the welcome, this card closes with its own button, so the shared one stays hidden for it.
void AddComplete(SceneObject& cards, TutorialManager& tutorial) {
    SceneObject& stage = AddLessonCard(cards, "Complete", "tutorial.complete", "t016");
    AddRays(stage, Mid(0, 0, 230, 230), kSun);
    Rock(AddIcon(stage, "Trophy", Mid(0, 0, 124, 124), "trophy").Object());
    tutorial.TutorialFinishButton =
        AddButton(*stage.Parent(), "Finish Btn", Bottom(0, 70, 280, 70), {.key = "tutorial.go", .icon = "play"});
}

}  // namespace

// The order of these calls is a contract: the card of a lesson must be the child whose index
// equals the value of its `Lesson`. Adding anything else to `cards` before or between them would
// make the guide show the wrong card.
void AddLessonCards(SceneObject& cards, TutorialManager& tutorial) {
    AddWelcome(cards, tutorial);
    AddSteering(cards, tutorial);
    AddCoins(cards);
    // A teal rider meets the coral block, so his health falls from 0.9 to 0.35.
    tutorial.reduceHealthAni =
        AddHealthLesson(AddLessonCard(cards, "Wrong Blocks", "t004", "t012"), kTeal, 0.9f, 0.35f, "reduceHealth");
    AddPaint(cards);
    // Here the rider is coral like the block, which selects the bursting version, and health
    // climbs from 0.4 to 0.85.
    tutorial.addhealthAni =
        AddHealthLesson(AddLessonCard(cards, "Own Blocks", "t006", "t042"), kCoral, 0.4f, 0.85f, "addHealth");
    AddLanding(cards);
    AddFever(cards);
    AddComplete(cards, tutorial);
}
