// Hazards that close some lanes as the hero nears, early enough for him to go round, and then stand still.

#include "content/models/props/HazardModels.h"
#include "content/models/props/ToyModels.h"
#include "content/props/PropParts.h"
#include "content/props/Props.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "game/core/Names.h"
#include "game/run/events/ReleaseEvents.h"
#include "game/run/events/TubeComponent.h"
#include "game/run/hazards/BollardComponent.h"
#include "game/run/hazards/GuillotineComponent.h"
#include "game/run/hazards/SlipTubeObstacle.h"
#include "game/run/movers/SequentialGenerateParent.h"
#include "game/run/triggers/ChildTriggerComponent.h"

namespace {

using namespace props;

constexpr float kClosingDistance = 28;  // two seconds' ride
// Shared by BuildPusher and SlabsOf, so that the reported danger matches where the slabs stand.
constexpr float kSlabSpacing = 4;

void BuildBollards(SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
    // The bollard starts kRise + 0.08 below its hatch and travels kRise, so its foot ends 0.08
    // under the road and shows no gap.
    constexpr float kRise = models::kBollardHeight - 0.15f;
    auto& bollards = piece.Add<BollardComponent>();
    bollards.moveTo = kUp * kRise;
    bollards.duration = 0.45f;
    AddCue(AddApproach(piece, kClosingDistance - 4), kMachineSound);
    for (int lane = 0; lane < spot.lanes; ++lane) {
        SceneObject& hatch = piece.AddChild("Hatch", {kRight * spot.LaneOffset(lane)});
        Show(hatch, kit, "bollard hatch", models::BollardHatch);
        SceneObject& bollard = hatch.AddChild("Bollard", {kDown * (kRise + 0.08f)});
        bollard.tag = Tags::kBollard;
        bollard.Add<ResetableGameObject>();
        Show(bollard, kit, "bollard", models::Bollard);
        // The hurt box is a child of the bollard and moves with it. Until the rise begins, its top
        // is 0.08 below the road.
        AddHurt(bollard, {0.8f, kRise, 0.8f}, kUp * (kRise / 2));
    }
}

void BuildGuillotine(SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
    constexpr float kHingeHeight = 0.9f;
    // The blade is modelled upright along its own y, with the hinge at the left end. For a spot
    // 4.4 m wide the length is 4, so the hinge is at x = -2 and a blade laid to the right ends at
    // x = 2.
    const float length = spot.Width() - 0.4f;
    SceneObject& post = piece.AddChild("Post", {{-length / 2, 0, 0.4f}});
    Show(post, kit, "hinge post", models::HingePost);
    SceneObject& blade = piece.AddChild("Blade", {{-length / 2, kHingeHeight, 0}});
    Show(blade, kit, "blade", models::GuillotineBlade, length);
    // Measured in the blade's own space, so the box turns with it. It reaches along y, not x,
    // because that is how the blade stands before it falls.
    AddHurt(blade, {1.2f, length - 0.1f, 0.3f}, {0.2f, length / 2 - 0.15f, 0});
    piece.Add<GuillotineComponent>().TargetTransform = blade;
    AddCue(AddApproach(piece, kClosingDistance), kMachineSound, true);
    MarkDanger(piece, spot.Width(), kit);
}

void BuildPusher(SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
    const Vec3 size{spot.Width() - 0.2f, 1.4f, 1.2f};
    // Points from the spot's side of the track inwards. A slab starts one stroke outside and ends
    // on the row's middle. For a width of 4 the stroke is 4.3 and the slab 3.8 wide, so its inner
    // edge waits 0.4 m outside the spot.
    const Vec3 stroke = kLeft * (SideOf(spot) * (spot.Width() + 0.3f));
    piece.Add<SequentialGenerateParent>().waitTime = 0.3f;
    AddCue(AddApproach(piece, kClosingDistance), kMachineSound);
    for (int i = 0; i < spot["slabs"]; ++i) {
        SceneObject& row = piece.AddChild("Row", {kForward * (i * kSlabSpacing)});
        MarkDanger(row, spot.Width(), kit);
        SceneObject& slab = row.AddChild("Slab", {-stroke});
        auto& slide = slab.Add<SequentialGenerateObject>();
        slide.moveTo = stroke;
        slide.duration = 0.5f;
        Show(slab, kit, "weight", models::Weight, size, 0.0f);
        // 0.2 m narrower than the slab at either end, so that brushing past its end does not hurt.
        AddHurt(slab, size - Vec3(0.4f, 0, 0), kUp * (size.y / 2));
    }
}

// The arm hangs from the top of a ring around the track. Turning the ring by -side * 90 about z
// swings the top over to `side`, where the arm lies level and points at the middle.
void AddTube(SceneObject& tube, float side, float arm, float radius, TrackKit& kit) {
    tube.Add<SlipTubeObstacle>().rotationValue = {
        .End = -side * 90, .Type = EaseType::EaseOutBounce, .Duration = 0.9f, .Axis = EaseRotation::RotationAxis::Z};
    Show(tube, kit, "tube", models::Tube, radius, arm, kit.look.trim);
    // Spans y from radius - arm - 0.2 up to the radius, which is the arm in its raised position.
    // As a child of the tube it swings along.
    SceneObject& hurt = AddHurt(tube, {0.9f, arm + 0.2f, 0.5f}, kUp * (radius - arm / 2 - 0.1f));
    // The box that is hit belongs to a child, so its trigger is passed on to the TubeComponent of
    // the tube, for the player only.
    hurt.Add<ChildTriggerComponent>().AddOnTriggerListener(tube.Add<TubeComponent>(), Tags::kPlayer);
}

void BuildTubes(SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
    constexpr float kRadius = 6.2f;  // the camera passes inside
    // How far from the track's middle the arm's tip stops: 0.6 m inside the spot's inner edge. A
    // spot at x = 3 that is 3 m wide has its edge at 1.5 and the tip at 2.1, so the arm is 6.2 -
    // 2.1 = 4.1 long.
    const float reached = std::abs(spot.position.x) - spot.Width() / 2 + 0.6f;
    piece.Add<SlipTubeObstacleParent>().waitTime = spot["gap"] / 20;
    AddCue(AddApproach(piece, kClosingDistance + 4), kMachineSound);
    float side = SideOf(spot);
    // The sides alternate, beginning with the spot's own. ArmsOf repeats this pattern and must
    // change with it.
    for (int i = 0; i < spot["rings"]; ++i, side = -side) {
        SceneObject& row = AddCentred(piece, "Row", i * spot["gap"]);
        // The ring has to stand about the track's middle, so the marking is moved out to the lanes
        // that this arm closes.
        MarkDanger(row.AddChild("Lanes", {kRight * (side * std::abs(spot.position.x))}), spot.Width(), kit);
        AddTube(row.AddChild("Tube", {kUp * 0.7f}), side, kRadius - reached, kRadius, kit);
    }
}

/// The planks only look like a way: they are gone before he can reach them, and a spent bridge is a plain pit.
void AddRottenPlanks(SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
    constexpr float kPlank = 1;
    auto& bridge = piece.Add<BridgeEvent>();
    AddCue(AddApproach(piece, 20, -spot["length"]), kClatterSound, true);
    // Seeded by the lane count, so bridges of one width and length break in the same way each
    // time.
    RandomStream random(spot.lanes);
    for (float z = kPlank / 2; z < spot["length"]; z += kPlank) {
        // Turns by multiples of 180 degrees vary the look, while the plank still lies across the
        // pit.
        SceneObject& plank = piece.AddChild("Plank", {kForward * z, {0, random.Int(0, 2) * 180, 0}});
        Show(plank, kit, "plank", models::RottenPlank, spot.Width(), kPlank - 0.2f);
        MakeLoose(plank, 3, true);
        auto& body = plank.Require<RigidBody>();
        // The first plank, at z = 0.5, leaves at about 1.7 m/s, and one at z = 9.5 at about 4.8.
        body.velocity = kUp * (1.5f + z * 0.35f);  // they spring up as they snap, the farthest highest
        body.angularVelocity = random.InsideUnitSphere() * 2.5f;
        bridge.breakPart.emplace_back(body);
    }
}

PieceKind CollapsingBridge() {
    // Takes over whatever the pit defines and changes just the name and the builder. The result of
    // Find is used at once, so "pit" must be registered before this runs.
    PieceKind kind = *PieceKinds::Find("pit");
    kind.name = "bridge";
    // The pit's builder is captured by value before `kind.build` is replaced, or the new builder
    // would end up calling itself. The mark 'x' picks the rotten planks, and other marks get the
    // pit's own build.
    kind.build = [sturdy = kind.build](SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
        spot.mark == 'x' ? AddRottenPlanks(piece, spot, kit) : sturdy(piece, spot, kit);
    };
    return kind;
}

std::vector<Bounds> SlabsOf(const PieceSpot& spot) {
    // One box from the first slab to the last, gaps included: 3 slabs cover z from 0 to 8.
    return {spot.Footprint(0, (spot["slabs"] - 1) * kSlabSpacing)};
}

std::vector<Bounds> ArmsOf(const PieceSpot& spot) {
    std::vector<Bounds> arms;
    for (int i = 0; i < spot["rings"]; ++i) {
        arms.push_back(spot.Footprint(i * spot["gap"], i * spot["gap"]));
        // Odd rings close the opposite side, so their box is mirrored about the track's middle.
        // With 3 rings 10 m apart, the one at z = 10 is mirrored.
        if (i % 2) arms.back().center.x *= -1;
    }
    return arms;
}

}  // namespace

// Makes the barriers known by name, and has to run after the pit has been registered. The option
// names given here, with their defaults, are the ones that the builders and danger functions read
// from the spot, so a renamed option must be changed in those places too.
void RegisterBarriers() {
    PieceKinds::Register({.name = "bollards", .spans = true, .build = BuildBollards, .dangers = DangerAlong(0, 0)});
    PieceKinds::Register({.name = "guillotine", .spans = true, .build = BuildGuillotine, .dangers = DangerAlong(0, 0)});
    PieceKinds::Register({.name = "pusher",
                          .spans = true,
                          .options = {{"slabs", 3}},
                          .build = BuildPusher,
                          .check = CheckAtKerb,
                          .dangers = SlabsOf});
    PieceKinds::Register({.name = "tubes",
                          .spans = true,
                          .options = {{"rings", 3}, {"gap", 10}},
                          .build = BuildTubes,
                          .check = CheckAtKerb,
                          .dangers = ArmsOf});
    PieceKinds::Register(CollapsingBridge());
}
