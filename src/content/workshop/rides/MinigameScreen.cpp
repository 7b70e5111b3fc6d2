/*
 * Builds the interface of a tap game and hands its parts to one MinigameController2, which does
 * the playing. AddMinigame makes the root beside the HUD, gives the controller its speed and three
 * prefabs, and lets the helpers fill in the rest: the strip with its start, target and dead zone,
 * the colour buttons and the banner. The node and the two effects are recipes, run when a prefab
 * is instantiated. An animator on the root fades the panel and tells the controller by message
 * when a fade is done.
 */
#include "content/workshop/rides/MinigameScreen.h"

#include "content/screens/common/ScreenClips.h"
#include "content/screens/economy/Celebration.h"
#include "content/widgets/Widgets.h"
#include "content/workshop/common/WorkshopKit.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/UiParticles.h"
#include "game/core/Names.h"
#include "game/minigame/MinigameController2.h"
#include "game/minigame/Node2.h"
#include "game/minigame/PoolableParticleFX.h"
#include "game/player/effects/PoolableAnimatorFX.h"

using namespace widgets;
using namespace screen_clips;

namespace {

// Screen units.
constexpr float kStripHeight = 250;  // of its middle, above the screen's bottom
// Measured from the strip's middle. The target, its ring, the hit point and the start of the coins
// share it, so that they stay on one spot.
constexpr float kTargetX = -120;
constexpr float kNodeSize = 60;

void AddZone(SceneObject& object, float width) {
    auto& zone = object.Add<BoxCollider2D>();
    zone.size = {width, kNodeSize};
    zone.trigger = true;
}

void BuildNode(SceneObject& object) {
    SetSpot(object, Sized(kNodeSize, kNodeSize));
    object.SetLayer(LayerNames::kPlayer);
    auto& node = object.Add<Node2>();
    node.spriteImage = MakePanel(object, {.radius = kRound, .lip = 4});
    node.childImage = AddIcon(object, "Star", Whole(13), "star_glyph");
    object.Add<RigidBody2D>().kinematic = true;
    // A zone 20 wide against the target's 80 overlaps it while the two centres are less than 50
    // apart, so the node's middle counts and not its rim.
    AddZone(object, kNodeSize / 3);
}

void BuildCoinEffect(SceneObject& effect) {
    SetSpot(effect, Sized(120, 40));
    AddHeadline(AddGroup(effect, "Rise").Object(), "Amount", Whole(), {.size = 32, .icon = "coin"});
    // The label climbs 70 units and fades in the second half. "Recycle" is sent at 0.59, just
    // inside the length of 0.6, so that the clip still reaches it.
    AnimationClip rise{.length = 0.6f};
    rise.Offset("Rise", {{0, kZero}, {0.6f, {0, 70, 0}, Easing::OutCubic}})
        .Value("Rise", SetGroupAlpha, {{0.3f, 1}, {0.6f, 0}})
        .Message(0.59f, "Recycle");
    effect.Add<Animator>(rise).realTime = true;
    effect.Add<PoolableAnimatorFX>();
}

/// On the interface, above the dimmed strip, where a burst in the world would show muddy behind it.
void BuildHitEffect(SceneObject& effect) {
    SetSpot(effect, Sized(0, 0));
    UiParticles& sparks = AddStarBurst(effect, Sized(0, 0));
    sparks.sprite = Picture("star_glyph");  // white, to take the colour hit
    sparks.playOnEnable = false;
    sparks.count = 18;
    sparks.speed = 700;
    sparks.size = 22;
    effect.Add<PoolableParticleFX>().duration = sparks.lifetime;  // a stop clears the sparks
}

void AddField(SceneObject& panel, MinigameController2& game) {
    game.GameCamera =
        AddPanel(panel, "Strip", Bottom(0, kStripHeight, 620, 88), {.color = kInk.WithAlpha(0.6f)}).Object();
    SceneObject& field = AddRect(panel, "Field", Bottom(0, kStripHeight, kScreenSize.x, 88));
    game.Container = field;
    game.StartPoint = field.AddChild("Start", {{kScreenSize.x / 2 + kNodeSize, 0, 0}});

    SceneObject& target =
        AddPanel(field, "Target", Mid(kTargetX, 0, 104, 104), {.color = kWhite.WithAlpha(0.25f), .radius = kRound})
            .Object();
    target.tag = Tags::kTarget;
    AddZone(target, 80);
    // With its centre 120 past the left edge and a width of 120, the zone covers 60 to 180 units
    // off the screen. A node's own zone reaches 10 to either side, so they meet when its centre is
    // 50 out and its picture, 30 to either side, has left the view.
    SceneObject& deadZone = field.AddChild("Dead Zone", {{-kScreenSize.x / 2 - 2 * kNodeSize, 0, 0}});
    deadZone.tag = Tags::kDeadZone;
    AddZone(deadZone, 2 * kNodeSize);

    game.NodeContainer = AddRect(field, "Nodes");
    game.OuterRingImage =
        AddPanel(field, "Ring", Mid(kTargetX, 0, 108, 108), {.color = kWhite, .radius = kRound, .ring = 7});
    game.CoinFXPoint = AddRect(field, "Coins", Mid(kTargetX, 70, 0, 0));
    game.HitPoint = AddRect(field, "Hit Point", Mid(kTargetX, 0, 0, 0));
}

void AddColorButtons(SceneObject& panel, MinigameController2& game) {
    static constexpr std::array kKeys{Key::A, Key::S, Key::D, Key::F};
    SceneObject& row = AddRow(panel, "Buttons", Bottom(0, 112, 520, 120), 12);
    game.InputCanvas = row;
    // The index ties a slab to its colour and its key: 0 is A, 3 is F. Four keys are listed, so
    // kColorCount may not grow beyond four without another one.
    for (int type = 0; type < MinigameController2::kColorCount; ++type) {
        Image& slab =
            AddPanel(row, "Color " + std::to_string(type), Sized(116, 116), {.radius = 30, .lip = 8, .gloss = true});
        AddIcon(slab.Object(), "Star", Whole(30), "star_glyph");
        auto& button = slab.Object().Add<HoldButton>();
        button.silent = true;
        button.sink = 7;
        game.ButtonImages[type] = slab;
        // A key fires the button's own press and release, so keyboard and touch share one path.
        row.Add<workshop::EachFrame>([&button, key = kKeys[type]] {
            if (Input::Pressed(key)) button.onPress();
            if (Input::Released(key)) button.onRelease();
        });
    }
    game.BindButtons();
}

AnimatorController ShowAndHide() {
    // The fade is over at 0.25 and the message follows at 0.26, so the controller hears of it when
    // the panel has its final alpha.
    const auto fade = [](float from, float to, const char* message) {
        return AnimationClip{.length = 0.3f}
            .Value("Panel", SetGroupAlpha, {{0, from}, {0.25f, to}})
            .Message(0.26f, message);
    };
    return {.states = {{.name = "Idle"},
                       {.name = "Play", .clip = fade(0, 1, MinigameController2::kAppeared)},
                       {.name = "Finish", .clip = fade(1, 0, MinigameController2::kDisappeared)}},
            .transitions = {{.to = "Play", .trigger = "Play", .fade = 0},
                            {.to = "Finish", .trigger = "Finish", .fade = 0}}};
}

Animator& AddPerfect(SceneObject& root) {
    CanvasGroup& perfect = AddGroup(root, "Perfect", Bottom(0, kStripHeight, 460, 120));
    // Hidden until the trigger. The clip also ends at alpha 0, so the banner is out of sight again
    // after a showing.
    perfect.alpha = 0;
    AddRays(perfect.Object(), Sized(380, 380), kSun);
    AddHeadline(perfect.Object(), "Text", Whole(),
                {.key = "hud.perfect", .size = 72, .outline = 6, .outlineColor = kCoral});
    AnimationClip show{.length = 1.5f};
    show.UniformScale("", {{0, 0.3f}, {0.35f, 1, Easing::OutBack}})
        .Value("", SetGroupAlpha, {{0, 0}, {0.1f, 1}, {1.1f, 1}, {1.4f, 0}});
    return AddRealTimeAnimator(perfect.Object(), OnTrigger("Show Perfect", show));
}

}  // namespace

MinigameController2& AddMinigame(SceneObject& hud) {
    // Not within the HUD: the pause hides that, which would restart the animation.
    SceneObject& root = AddRect(*hud.Parent(), "Minigame");
    root.SetSiblingIndex(hud.SiblingIndex() + 1);
    AddRealTimeAnimator(root, ShowAndHide());
    auto& game = root.Add<MinigameController2>();
    game.Speed = 200;
    game.NodePrefab = {"Node", BuildNode};
    game.CoinFXPrefab = {"Coin Effect", BuildCoinEffect};
    game.HitFXPrefab = {"Hit Effect", BuildHitEffect};

    SceneObject& panel = AddGroup(root, "Panel").Object();
    AddField(panel, game);
    AddColorButtons(panel, game);
    // The banner hangs on the root and not on the panel, so the panel's fade does not dim it.
    game.PerfectAnimator = AddPerfect(root);
    return game;
}
