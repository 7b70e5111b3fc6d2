/*
 * Builds three games of dodging blocks: in three lanes, across a wide slope and round the inside
 * of a tube. They share one pipeline: AddRows turns strings into pooled stretches, and a PlaceOf
 * function decides where the letters of a string stand, so lanes and tube differ in that function
 * alone. AddDodger then makes the character, who keeps his place along the course while the rows
 * come at him. The scenes differ in camera, ground, pictures and the character's type.
 */
#include "content/Palette.h"
#include "content/chapters/arctic/ArcticLook.h"
#include "content/chapters/china/ChinaLook.h"
#include "content/chapters/japan/JapanLook.h"
#include "content/models/track/BlockModels.h"
#include "content/start/Stagecraft.h"
#include "content/track/TrackKit.h"
#include "content/workshop/runners/Course.h"
#include "content/workshop/runners/Playground.h"
#include "content/workshop/runners/RunnerScenes.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/templates/CircleRunnerCharacter.h"
#include "game/player/templates/SwipeRunner.h"
#include "game/workshop/CharacterInput.h"
#include "game/workshop/DeadlyVolume.h"

using namespace Carrowen::Pathwright;
using namespace workshop;

namespace {

constexpr float kRowLength = 14;  // metres
constexpr float kCourseDistance = 62;
constexpr float kDodgerSpeed = 11;  // m/s
constexpr float kTubeRadius = 3.2f;
// One radius up, so that the lowest line of the tube lies at y = 0, where the other scenes have
// their ground.
constexpr Vec3 kTubeCenter{0, kTubeRadius, 0};
constexpr std::array kBlockColors{palette::kCoral, palette::kSun, palette::kTeal, palette::kViolet};

/// Where the place of that index, among so many, has its ground. The course runs along z.
using PlaceOf = std::function<Placement(int index, int count)>;

void AddDeadlyBlock(SceneObject& row, const Placement& at, size_t colorId) {
    SceneObject& block = row.AddChild("Block", at);
    // A place marks the ground, so the block is lifted by half its size to stand on it. In the
    // tube, up is towards the middle.
    block.Translate(kUp * models::kBlockSize / 2.0f);
    block.Add<MeshRenderer>(models::Block(static_cast<int>(colorId)).Build(),
                            std::vector{MakeMaterial("Block", kBlockColors.at(colorId)), DefaultMaterial()});
    // The deadly box is 15% smaller than the block, so grazing an edge does no harm.
    AddTriggerBox(block, Vec3(models::kBlockSize * 0.85f));
    block.Add<DeadlyVolume>();
}

/// In a picture, A to D is a block and o a line of coins.
void FillRow(SceneObject& row, const std::string& picture, const PlaceOf& placeOf) {
    const int count = static_cast<int>(picture.size());
    for (int index = 0; index < count; ++index) {
        const Placement at = placeOf(index, count);
        // 'A' gives colour 0 and 'D' colour 3, the whole range of kBlockColors. Other characters,
        // such as the dot, leave their place empty. Keep a place free of blocks in a picture, or
        // the row cannot be passed.
        if (picture[index] >= 'A' && picture[index] <= 'D') AddDeadlyBlock(row, at, picture[index] - 'A');
        if (picture[index] != 'o') continue;
        for (const float z : {-2.5f, 0.0f, 2.5f}) {
            AddCoin(row, {at.position + Euler(at.rotation) * Vec3(0, 0.7f, z), at.rotation}, Space::ThreeD);
        }
    }
}

void AddRows(Scene& scene, Heading heading, const std::vector<std::string>& pictures, const PlaceOf& placeOf) {
    std::vector<Template> rows;
    for (const std::string& picture : pictures) {
        // Captured by value, since the pool runs this builder after the loop and its strings are
        // gone.
        rows.push_back(Stretch(kRowLength, [=](SceneObject& row) {
            // The spawner does not turn its objects, so the row turns itself. FillRow can then lay
            // things out along z whatever the heading.
            row.SetLocalEuler(TurnTo(heading));
            FillRow(row, picture, placeOf);
        }));
    }
    AddCourse(scene, heading, kCourseDistance, std::move(rows));
}

PlaceOf InLanes(float width) {
    // Centres the row on the track: with three places of 2.4, they lie at -2.4, 0 and 2.4. An even
    // count would leave the middle between two places.
    return [width](int index, int count) { return Placement{{(index - (count - 1) / 2.0f) * width, 0, 0}}; };
}

Placement RoundTheTube(int index, int count) {
    // Place 0 is at the bottom and the count goes round by way of the right: of eight places,
    // number 2 is turned by 90 degrees and lies at (3.2, 3.2). The same turn points the place's up
    // at the middle of the tube.
    const Vec3 turn{0, 0, 360.0f * index / count};
    return {kTubeCenter + Euler(turn) * kDown * kTubeRadius, turn};
}

AnimatorController Leaning() {
    AnimatorController controller;
    // A state holds a pose by a single key, and the default fade of the transitions blends between
    // them. The clip's path needs a child called "Lean" under the animator's object.
    for (const auto& [name, degrees] : {std::pair{"Run", 0.0f}, {"Turn Left", 18.0f}, {"Turn Right", -18.0f}}) {
        controller.states.push_back(
            {.name = name, .clip = AnimationClip().Rotation("Lean", {{0, {0, -degrees, degrees}}})});
        controller.transitions.push_back({.to = name, .trigger = name});
    }
    return controller;
}

template <class Character>
Character& AddDodger(Scene& scene, Heading heading) {
    SceneObject& player = AddPlayer(scene);
    player.Add<RigidBody>().SetKinematic(true);
    auto& shape = player.Add<BoxCollider>();
    shape.size = {0.6f, 1.4f, 0.6f};
    shape.center = kUp * 0.7f;
    player.Add<CharacterInput>();

    SceneObject& model = player.AddChild("Model", {.rotation = TurnTo(heading)});
    AddFilmRider(model.AddChild("Lean"));
    model.Add<Animator>(Leaning());
    model.Add<BlobShadow>(Vec2{0.9f, 1.9f});
    // Comes last, so that the body, the box, the input and the model are in place when the
    // character is added.
    return player.Add<Character>();
}

MeshPtr TubeMesh() {
    constexpr int kStaves = 16;
    constexpr float kRingLength = 5;
    MeshBuilder ring, tube;
    for (int stave = 0; stave < kStaves; ++stave) {
        const Placement at = RoundTheTube(stave, kStaves);
        // Sixteen staves share a circumference of about 20.1, or 1.26 each, so a width of 1.12
        // leaves thin gaps. The tube's rows have eight places, which fall on the even, bluish
        // staves.
        ring.Box({1.12f, 0.02f, kRingLength}, stave % 2 ? palette::kSnow : Rgb(0xBFE4FC), at);
    }
    tube.Glow(0.45f);
    for (int i = 0; i * kRingLength < kPisteLength; ++i) {
        const Vec3 start = kForward * (i * kRingLength - 20);
        tube.Append(ring, {start})
            .Torus(kTubeRadius, 0.07f, kBlockColors[i % kBlockColors.size()], {kTubeCenter + start}, kStaves);
    }
    return tube.Build();
}

}  // namespace

void BuildLaneScene(Scene& scene) {
    constexpr float kLaneWidth = 2.4f;
    const ChapterLook look = JapanLook();
    const Playground ground =
        AddPlayground(scene, look, {"workshop.lanes.hint", {{-9.5f, 5, 0}, {15, 90, 0}}, kDodgerSpeed});
    AddMainActionArea(ground.controls);
    AddArrowButtons(ground.controls);
    MakeEndless(AddPiste(scene, look, Heading::AlongX, -20), Heading::AlongX);
    AddRows(scene, Heading::AlongX, {".o.", "oA.", "BoB", ".Co", "DDo", ".oA", "oBB"}, InLanes(kLaneWidth));
    // A drag can take him beyond the lanes.
    for (const float side : {-1.0f, 1.0f}) {
        // Two metres wide and centred one metre past the edge, a kerb has its inner face right on
        // the edge of the piste. It need not travel, as the runner stays at x = 0.
        SceneObject& kerb = scene.Add("Kerb", {{0, 1, side * (track::kHalfWidth + 1)}});
        AddTriggerBox(kerb, Vec3(2));
        kerb.Add<DeadlyVolume>();
    }

    auto& runner = AddDodger<SwipeRunner>(scene, Heading::AlongX);
    // Must match the width given to InLanes, or his steps would miss the lanes of the blocks.
    runner.LaneWidth = kLaneWidth;
    runner.ChangingLaneSpeed = 0.18f;
    runner.mouseXMinDeltaX = 40;
    runner.Explosion = Burst(90, {kBlockColors.begin(), kBlockColors.end()});
}

void BuildSlideScene(Scene& scene) {
    const ChapterLook look = ChinaLook();
    const Playground ground =
        AddPlayground(scene, look, {"workshop.slide.hint", {{0, 5.5f, -11}, {15, 0, 0}}, kDodgerSpeed});
    ground.level.DeathBounds.extents = Vec3(13.4f);
    AddArrowButtons(ground.controls);
    MakeEndless(AddPiste(scene, look, Heading::AlongZ, -20), Heading::AlongZ);
    AddRows(scene, Heading::AlongZ, {"..o..", ".oAA.", "BB.oB", "C.CCo", "DDo.D", "o.AAA", "B.oBB"},
            InLanes(track::kLaneWidth));

    auto& slider = AddDodger<FreeLeftToRightMovement>(scene, Heading::AlongZ);
    slider.MoveSpeed = 7;
    slider.MovementInertia = 0.12f;
}

void BuildTubeScene(Scene& scene) {
    const Playground ground =
        AddPlayground(scene, ArcticLook(), {"workshop.tube.hint", {kTubeCenter + Vec3(0, -0.4f, -8.5f)}, kDodgerSpeed});
    ground.camera.fieldOfView = 76;
    AddArrowButtons(ground.controls);
    SceneObject& tube = scene.Add("Tube");
    tube.Add<MeshRenderer>(TubeMesh());
    MakeEndless(tube, Heading::AlongZ);
    AddRows(scene, Heading::AlongZ,
            {"o.......", "Ao..A..A", "BBo.BB.B", "C.CoC.C.", "DD.DoD.D", "A.A..oAA", "BBB.B.o."}, RoundTheTube);

    auto& runner = AddDodger<Kestrow::CircleRunnerCharacter>(scene, Heading::AlongZ);
    runner.Object().At("Model").Require<BlobShadow>().SetEnabled(false);
    runner.ConstrainMovementToDeathBounds = false;
    runner.centerPosition = kTubeCenter;
    runner.distanceFromCenter = kTubeRadius - 0.05f;
    // Half a turn puts him at the bottom, where the first picture has its line of coins.
    runner.angle = kPi;
    runner.rotateSpeed = -2.2f;  // at the bottom, right is against the clock
}
