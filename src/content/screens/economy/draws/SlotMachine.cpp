/*
 * Builds the slot machine from flat panels and hands its working parts to `SkateboardDraw`: the
 * machine itself, the lever's script and the three reels. The order of the calls is the order of
 * the layers, from the lever at the back to the stars and foot in front. The rest is decoration
 * that runs by itself.
 */
#include "content/screens/economy/Celebration.h"
#include "content/screens/economy/draws/LotteryParts.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Clip.h"
#include "game/progression/draws/PositionController.h"
#include "game/progression/draws/SkateboardDraw.h"
#include "game/progression/shop/RockerAnimationScript.h"

using namespace widgets;

namespace {

constexpr Color kCabinetShade = Rgb(0xC62F55), kSteel = Rgb(0xC9D4F0);

PositionController& AddReel(SceneObject& window, std::string name, float x, SkateboardDraw& draw) {
    constexpr Color kDrumShade = Rgb(0x4B4A96);

    SceneObject& drum =
        AddPanel(window, std::move(name), Mid(x, 0, 164, 290), {.color = kWhite, .radius = 10}).Object();
    // The column of icons is longer than the drum, and the clip cuts off what sticks out.
    drum.Add<Clip>();
    SceneObject& icons = AddRect(drum, "Icons");
    for (int i = 0; i < PositionController::kIconCount; ++i) {
        // The first icon sits in the middle, and each further one hangs a spacing lower.
        AddRect(icons, "Icon", Mid(0, -PositionController::kIconSpacing * i, 170, 170)).Add<Image>();
    }
    // The drum curves away at both ends.
    AddPanel(drum, "Shade", Top(0, 36, 164, 72),
             {.color = kDrumShade.WithAlpha(0.7f), .radius = 10, .bottomColor = kDrumShade.WithAlpha(0)});
    AddPanel(drum, "Shade", Bottom(0, 36, 164, 72),
             {.color = kDrumShade.WithAlpha(0), .radius = 10, .bottomColor = kDrumShade.WithAlpha(0.7f)});

    // The controller sits on the column of icons, apart from the drum, whose clip and shades do
    // not belong to what scrolls.
    auto& reel = icons.Add<PositionController>();
    reel.skateboardDraw = draw;
    return reel;
}

RockerAnimationScript& AddLever(SceneObject& machine) {
    constexpr const char* kState = "Pull";
    constexpr float kLength = 170;

    // The lever has no size, so its origin is the point on which it turns. The rod has its pivot
    // at its foot and therefore shrinks and flips about that point.
    SceneObject& lever = AddRect(machine, "Lever", Mid(326, -10, 0, 0));
    AddPanel(lever, "Axle", Mid(-12, 0, 56, 96), {.color = kSun, .radius = 20, .lip = 6});
    AddPanel(lever, "Rod", {.size = {16, kLength}, .pivot = {0.5f, 0}}, {.color = kSteel, .radius = 8});
    SceneObject& knob =
        AddPanel(lever, "Knob", Mid(0, kLength, 56, 56), {.color = kTeal, .radius = kRound, .lip = 4}).Object();
    AddPanel(knob, "Shine", Mid(-9, 10, 18, 18), {.color = kWhite.WithAlpha(0.6f), .radius = kRound});

    // It swings towards the player, which on a flat picture shortens the rod and turns it over.
    const Vec3 down{1, -0.7f, 1}, knobDown{0, -1.7f * kLength, 0};
    // Both tracks need the same key times and a matching reach. At 0.4 the rod's tip is at -0.7 *
    // 170 = -119, and the knob at 170 - 1.7 * 170 = -119, so the knob stays on the rod.
    const AnimationClip pull = AnimationClip{.length = 1}
                                   .Scale("Rod", {{0.1f, kOne}, {0.4f, down}, {1, kOne, Easing::OutBounce}})
                                   .Offset("Knob", {{0.1f, kZero}, {0.4f, knobDown}, {1, kZero, Easing::OutBounce}});
    // The script is given the state's name below, so both take it from `kState`.
    lever.Add<Animator>(AnimatorController{.states = {{RockerAnimationScript::kRestState}, {kState, pull}}});
    auto& script = lever.Add<RockerAnimationScript>();
    script.animationClip = kState;
    return script;
}

void AddMarquee(SceneObject& machine) {
    Rock(AddIcon(machine, "Crown", Mid(0, 428, 140, 140), "crown").Object(), 5);
    SceneObject& frame =
        AddPanel(machine, "Marquee", Mid(0, 288, 540, 170), {.color = kViolet, .radius = 56, .lip = 10}).Object();
    AddRibbon(frame, "Sign", Mid(0, 2, 450, 90), "lottery.title", kSun);
    for (int i = 0; i < 10; ++i) {
        // Ten lamps from -207 to 207. The lower row runs the other way with the same numbers, so
        // that the light travels clockwise around the sign.
        const float x = -207 + 46.0f * i;
        AddBulb(frame, {x, 66}, 16, i);
        AddBulb(frame, {-x, -67}, 16, i);
    }
}

void AddReels(SceneObject& machine, SkateboardDraw& draw) {
    SceneObject& frame =
        AddPanel(machine, "Frame", Mid(0, 5, 556, 342), {.color = kSun, .radius = 34, .lip = 8}).Object();
    SceneObject& window = AddPanel(frame, "Window", Whole(16), {.color = kInk, .radius = 20}).Object();
    // The reels are 164 wide and 171 apart, which leaves a gap of 7 between them.
    draw.ContainerLeft = AddReel(window, "Left Reel", -171, draw);
    draw.ContainerCenter = AddReel(window, "Middle Reel", 0, draw);
    draw.ContainerRight = AddReel(window, "Right Reel", 171, draw);
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& mark = AddIcon(frame, "Pay Line", Mid(side * 272, 0, 44, 54), "economy/pointer").Object();
        // One picture serves both ends of the middle row, turned a quarter to either side.
        mark.SetLocalEuler({0, 0, -side * 90});
    }
}

void AddMachineFront(SceneObject& machine) {
    for (int i = -1; i <= 1; ++i) {
        const float size = i == 0 ? 76 : 58;
        Pulse(AddIcon(machine, "Star", Mid(i * 90.0f, -228, size, size), "star").Object(), 0.14f, 0.6f);
    }
    SceneObject& foot =
        AddPanel(machine, "Foot", Mid(0, -340, 640, 112), {.color = kViolet, .radius = 36, .lip = 12, .gloss = true})
            .Object();
    AddPanel(foot, "Chute", Mid(0, -8, 300, 44), {.color = kInk, .radius = kRound});
    // The position doubles as the lamp's number, of which only the remainder by three matters:
    // -262 and 206 share one, -206 and 262 the other, so the lamps light in alternate pairs.
    for (const float x : {-262.0f, -206.0f, 206.0f, 262.0f}) AddBulb(foot, {x, -8}, 22, static_cast<int>(x));
}

}  // namespace

void AddSlotMachine(SceneObject& panel, SkateboardDraw& draw) {
    // The entrance pops in on its own object, so its scaling stays apart from the machine that the
    // draw holds.
    SceneObject& machine = AddRect(PopIn(AddRect(panel, "Entrance")), "Machine", Mid(-10, -20, 720, 900));
    draw.uiGame = machine;
    // Comes before the cabinet, which covers the inner 12 units of the axle: that begins at 286,
    // and the cabinet ends at 298.
    draw.RockerAnimation = AddLever(machine);
    AddPanel(machine, "Cabinet", Mid(0, -20, 596, 600), {.color = kCoral, .radius = 60, .bottomColor = kCabinetShade});
    AddMarquee(machine);
    AddReels(machine, draw);
    AddMachineFront(machine);
}
