/*
 * Builds the penguin, eagle and balloon pieces and enters their builders with PieceKinds. A
 * builder hangs children, physics and components on the piece it is given, and TrackKit supplies
 * models and shadows. The animation clips find children by path, such as "Body/Left Foot", so the
 * names passed to AddChild and those in the clips must change together. The eagle piece itself
 * holds only a trigger volume, and a callback builds the flight later.
 */
#include "content/models/props/BirdModels.h"
#include "content/models/props/ToyModels.h"
#include "content/props/PropParts.h"
#include "content/props/Props.h"
#include "content/track/pieces/ItemPieces.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "game/core/Names.h"
#include "game/run/dressing/DynamicMaterialObject.h"
#include "game/run/dressing/TouchCue.h"
#include "game/run/events/EagleEvent.h"
#include "game/run/movers/Move.h"
#include "game/run/movers/RotateXYZ.h"
#include "game/run/penguins/PenguinAI.h"

namespace {

using namespace props;

// The penguin's root is raised by this much and its "Body" lowered by as much, so the sphere is
// centred on the root while the feet stand on the ground.
constexpr float kPenguinRadius = 0.45f;

/// From one value to the other and back, over a whole clip.
std::vector<Keyframe<Vec3>> ToAndFro(const AnimationClip& clip, Vec3 from, Vec3 to) {
    // The first and last keys are equal, so a looping clip has no jump at its seam. The idle clip
    // of 0.9 s gets keys at 0, 0.45 and 0.9.
    return {{0, from}, {clip.length / 2, to}, {clip.length, from}};
}

/// Raises and lowers the two children "Left" and "Right" of `path` together.
void Flap(AnimationClip& clip, const std::string& path, float low, float high) {
    // The two sides turn about opposite axes by the same angle, which mirrors them: with 25 and 60
    // both swing out from 25 to 60 degrees at once.
    clip.Rotation(path + "/Left", ToAndFro(clip, kBack * low, kBack * high));
    clip.Rotation(path + "/Right", ToAndFro(clip, kForward * low, kForward * high));
}

// The clips become states under the names and triggers PenguinAI defines, so the AI can start them
// without knowing the clips.
std::shared_ptr<const AnimatorController> MakePenguinMoves() {
    AnimationClip idle{.length = 0.9f, .loop = true};
    idle.Rotation("Body", ToAndFro(idle, {0, -8, -6}, {0, 8, 6}));
    Flap(idle, "Body", 25, 60);

    AnimationClip hop{.length = 0.45f};
    // Easing out on the way up and in on the way down makes the hop slowest at its top, as with a
    // thrown body.
    hop.Offset("Body", {{0, kZero}, {0.22f, kUp, Easing::OutQuad}, {0.45f, kZero, Easing::InQuad}});
    // Squash and stretch: the width shrinks as the height grows, so the volume stays near 1 (1.2 *
    // 0.75 * 1.2 = 1.08, then 0.88 * 1.2 * 0.88 = 0.93).
    hop.Scale("Body", {{0, {1.2f, 0.75f, 1.2f}}, {0.15f, {0.88f, 1.2f, 0.88f}}, {0.45f, kOne}});
    Flap(hop, "Body", 50, 150);

    AnimationClip run{.length = 0.28f, .loop = true};
    run.Rotation("Body", ToAndFro(run, {14, -10, -11}, {14, 10, 11}));
    // Two bobs to one cycle, one for each step, with peaks at 0.07 s and 0.21 s.
    run.Offset("Body", {{0, kZero}, {0.07f, kUp * 0.12f}, {0.14f, kZero}, {0.21f, kUp * 0.12f}, {0.28f, kZero}});
    // Both feet use the same two positions in opposite order, so they are half a cycle apart: at 0
    // s the left is raised behind and the right is in front, and at 0.14 s they have changed
    // places.
    run.Offset("Body/Left Foot", ToAndFro(run, {0, 0.14f, -0.42f}, {0, 0, 0.15f}));
    run.Offset("Body/Right Foot", ToAndFro(run, {0, 0, 0.15f}, {0, 0.14f, -0.42f}));
    Flap(run, "Body", 55, 115);

    // The hop fades in within 0.04 s, because a longer blend would swallow much of a clip of 0.45
    // s.
    return std::make_shared<const AnimatorController>(AnimatorController{
        .states = {{"idle", idle}, {PenguinAI::kJumpState, hop}, {"run", run}},
        .transitions = {{.to = "idle", .trigger = PenguinAI::kInitTrigger},
                        {.to = PenguinAI::kJumpState, .trigger = PenguinAI::kJumpTrigger, .fade = 0.04f},
                        {.to = "run", .trigger = PenguinAI::kRunTrigger}}});
}

void AddPenguinFigure(SceneObject& penguin, PenguinAI& mind, TrackKit& kit) {
    SceneObject& body = penguin.AddChild("Body", {kDown * kPenguinRadius});
    Show(body, kit, "penguin", models::PenguinBody);
    // These names yield "Left", "Right", "Left Foot" and "Right Foot", the paths that the clips
    // move.
    for (const auto& [name, side] : {std::pair<std::string, float>{"Left", -1}, {"Right", 1}}) {
        Show(body.AddChild(name, {{side * 0.36f, 0.8f, 0}}), kit, "flipper", models::PenguinFlipper, side);
        Show(body.AddChild(name + " Foot", {{side * 0.2f, 0, 0.1f}}), kit, "penguin foot", models::PenguinFoot);
    }
    // As a child of the body, the cargo follows its hops and leans. The three loads share one
    // place, and the references stored in `mind` let the AI reach each by itself.
    SceneObject& cargo = body.AddChild("Cargo", {{0, 1.85f, 0}});
    cargo.Add<SimpleRotator>().speed = 120;
    mind.jewelGO = Show(cargo.AddChild("Jewel"), kit, "jewel", models::Jewel).Object();
    mind.coinGO = Show(cargo.AddChild("Coins"), kit, "coin sack", models::CoinSack).Object();
    mind.artifactGO = cargo.AddChild("Artifact", {.scale = Vec3(0.75f)});
    AddItemLook(*mind.artifactGO, ItemType::Artifact, kit);
}

void BuildPenguin(SceneObject& piece, const PieceSpot&, TrackKit& kit) {
    // Made at the first penguin and shared by all later ones, which is why the controller is
    // const.
    static const auto moves = MakePenguinMoves();
    // Turned half round, to face the hero who comes from behind the piece.
    SceneObject& penguin = piece.AddChild("Penguin", {kUp * kPenguinRadius, {0, 180, 0}});
    penguin.SetLayer(LayerNames::kPenguin);
    auto& mind = penguin.Add<PenguinAI>();
    mind.catchDistance = 1.4f;
    mind.xVelocity = 3.5f;
    mind.forwardRaycastDistance = 12;
    auto& body = penguin.Add<RigidBody>();
    // A sphere would otherwise roll, and tip the whole figure over with it.
    body.freezeRotation = true;
    body.drag = 0.9f;  // without it, only a boost or a fever would close the last five metres
    penguin.Add<SphereCollider>().SetRadius(kPenguinRadius);
    kit.AddShadow(penguin, {1.4f, 1.4f});
    AddPenguinFigure(penguin, mind, kit);
    penguin.Add<Animator>(moves);
}

/// It overtakes the hero from his left, leads him for a while, and climbs away.
void BuildEagleFlight(SceneObject& flight, TrackKit& kit) {
    // Offsets from the flight's own origin. The course sinks to 3.8 at 40 ahead, its lowest point,
    // and ends 14 high and 18 to the right. The eagle starts on the first point.
    constexpr Vec3 kCourse[]{{-7, 6.5f, 2}, {-2, 4.6f, 20}, {2, 3.8f, 40}, {-1, 4.6f, 58}, {18, 14, 84}};
    auto& event = flight.Add<EagleEvent>();
    for (const Vec3 point : kCourse) event.Paths.emplace_back(flight.AddChild("Path", {point}));
    SceneObject& eagle = *(event.Eagle = flight.AddChild("Eagle", {kCourse[0]}));
    SceneObject& body = eagle.AddChild("Body", {.rotation = {-24, 0, 0}});  // shows him its wings
    Show(body, kit, "eagle", models::EagleBody);
    // Flap looks for "Left" and "Right" below the path it is given, so the wings must keep these
    // names.
    Show(body.AddChild("Left", {{-0.2f, 0.12f, 0.15f}}), kit, "eagle wing", models::EagleWing, -1.0f);
    Show(body.AddChild("Right", {{0.2f, 0.12f, 0.15f}}), kit, "eagle wing", models::EagleWing, 1.0f);
    kit.AddShadow(eagle, {3.5f, 1.6f});
    event.RewardPoint = body.AddChild("Claws", {{0, -0.8f, -0.2f}});
    event.JewelPrefab = {"Jewel", [&kit](SceneObject& jewel) { Show(jewel, kit, "jewel", models::Jewel); }};
    event.BoardPrefab = Templates::Find("Boards/Board00");

    AnimationClip beat{.length = 0.6f, .loop = true};
    // The body moves against the wings: at 0 s it is 0.12 up with the wings at -22, and at 0.3 s
    // it is 0.12 down with them at 38.
    beat.Offset("Body", ToAndFro(beat, kUp * 0.12f, kDown * 0.12f));
    Flap(beat, "Body", -22, 38);
    eagle.Add<Animator>(beat);
}

// An eagle sets off as it is made, so the piece makes one whenever the hero passes.
void BuildEagle(SceneObject& piece, const PieceSpot&, TrackKit& kit) {
    SceneObject& volume = AddCentred(piece, "Volume");
    // Centred and as wide as the whole track, so the hero sets it off from any lane, whichever
    // lane the piece lies in.
    AddTriggerBox(volume, {2 * track::kOuterHalfWidth, 20, 1});
    AddCue(volume, "effects/prop_cry").apparition = {"Eagle Flight",
                                                     [&kit](SceneObject& flight) { BuildEagleFlight(flight, kit); }};
}

void BuildBalloon(SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
    // The drift points are given in the same space as the piece's own position, so each must
    // include the start. For a spot at the origin the balloon goes from (0, 11, 0) to (-6, 13, 4),
    // on to (0, 15, 10) and back.
    const Vec3 start = spot.position + kUp * 11.0f;
    piece.SetLocalPosition(start);
    auto& drift = piece.Add<Move>();
    drift.points = {start + Vec3(-6, 2, 4), start + Vec3(0, 4, 10), start};
    // One orientation for each point. The last is zero, as at the start, so a round closes without
    // a jerk.
    drift.orients = {{0, 60, 4}, {0, 120, -4}, kZero};
    piece.Add<DynamicMaterialObject>().DynamicFogMesh = {Show(piece, kit, "balloon", models::HotAirBalloon)};
}

}  // namespace

void RegisterBirds() {
    PieceKinds::Register({.name = "penguin", .build = BuildPenguin});
    PieceKinds::Register({.name = "eagle", .build = BuildEagle});
    PieceKinds::Register({.name = "balloon", .build = BuildBalloon});
}
