// Props that keep moving over their lanes. A bold rider times his way through, and a careful one goes round.

#include "content/models/props/HazardModels.h"
#include "content/props/PropParts.h"
#include "content/props/Props.h"
#include "content/track/pieces/BlockPieces.h"
#include "game/core/Names.h"
#include "game/run/machines/MoveSetAIComponent.h"
#include "game/run/movers/PendulumComponent.h"
#include "game/run/movers/RepetitiveMoveObject.h"
#include "game/run/movers/RepetitiveRotateObject.h"
#include "game/run/movers/RotateXYZ.h"

namespace {

using namespace props;

constexpr float kSightDistance = 90;  // they move before the fog lets them be seen
constexpr float kBarHeight = 0.65f;

void BuildPendulum(SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
    // The ball hangs 1.05 above the ground at the lowest point of its swing.
    constexpr float kHeight = 7.5f, kArm = kHeight - 1.05f;
    Show(AddCentred(piece, "Gantry"), kit, "gantry", models::Gantry, kHeight);
    // The arm's origin is its hinge, so turning the arm alone swings the ball, its shadow and its
    // hurting box.
    SceneObject& arm = piece.AddChild("Arm", {kUp * kHeight});
    Show(arm, kit, "pendulum", models::PendulumArm, kArm);
    SceneObject& ball = arm.AddChild("Ball", {kDown * kArm});
    kit.AddShadow(ball, {2.2f, 2.2f});
    AddHurt(ball, {1.1f, 2.2f, 1.1f}, kDown * 0.4f);  // down to his board, also at the ends of the swing
    auto& pendulum = piece.Add<PendulumComponent>();
    pendulum.TargetTransform = arm;
    // The angle at which the ball is 0.8 short of the edge of the piece. For a width of 4 that is
    // asin(1.2 / 6.45), about 10.7 degrees. The quotient must not pass 1, which holds up to a
    // width of 14.5. The side decides where the swing begins.
    pendulum.StartAngle = std::asin((spot.Width() / 2 - 0.8f) / kArm) * kRadToDeg * SideOf(spot);
    pendulum.Cycle = spot["time"];
    MarkDanger(piece, spot.Width(), kit);
}

// `from` and `to` lie along the hub's own x axis. The spinner passes a bar centred on its hub, and
// the boom one that starts there.
void AddBar(SceneObject& hub, float from, float to, TrackKit& kit) {
    Show(hub, kit, "bar", models::SpikedBar, from, to);
    // Centred between the ends and 0.2 longer than the bar at each of them.
    AddHurt(hub, {to - from + 0.4f, 1, 0.4f}, kRight * ((from + to) / 2));
}

void BuildSpinner(SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
    // With the 0.2 that AddBar adds, the hurting box still ends 0.35 inside the edge of the piece.
    const float reach = spot.Width() / 2 - 0.55f;
    Show(piece, kit, "hinge post", models::HingePost);
    SceneObject& hub = piece.AddChild("Hub", {kUp * kBarHeight});
    // The side turns the sign, so spinners on opposite halves of the track run in mirror image.
    hub.Add<RotateXYZ>().rotationVec3 = kUp * (spot["speed"] * SideOf(spot));
    AddBar(hub, -reach, reach, kit);
    MarkDanger(piece, spot.Width(), kit);
}

void BuildBoom(SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
    const float side = SideOf(spot);
    SceneObject& post = piece.AddChild("Post", {kRight * (side * (spot.Width() / 2 + 0.4f))});
    Show(post, kit, "hinge post", models::HingePost);
    // The bar points along the hub's x axis, so 180 degrees aims it across the track from the
    // right kerb and 0 from the left. The swing of 130 is centred on that: from 115 to 245 on the
    // right, and from 65 to -65 on the left.
    SceneObject& hub = post.AddChild("Hub", {kUp * kBarHeight, {0, side > 0 ? 115 : 65, 0}});
    auto& swing = hub.Add<RepetitiveRotateObject>();
    swing.rotateTo = kUp * (side * 130);
    swing.duration = spot["time"];
    swing.repetitiveDelay = 0.2f;
    // The post stands 0.4 outside the piece, so a bar of this length ends 0.6 short of the far
    // edge when it points straight across.
    AddBar(hub, 0, spot.Width() - 0.2f, kit);
    MarkDanger(piece, spot.Width(), kit);
}

void BuildRoller(SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
    constexpr float kRadius = 0.95f;
    // The room left for the wheel's centre, with a sign for the direction. A width of 6 gives 4.1.
    const float way = (spot.Width() - 2 * kRadius) * SideOf(spot);
    auto& mover = piece.Add<RepetitiveMoveObject>();
    mover.moveTo = kRight * way;
    mover.duration = spot["time"];
    AddApproach(piece, kSightDistance);
    // It starts half the way back, so that the whole run is centred on the piece.
    SceneObject& wheel = piece.AddChild("Wheel", {{-way / 2, kRadius - 0.1f, 0}});
    wheel.tag = Tags::kObstacles;
    auto& roll = wheel.Add<RotateXYZ>();
    // Rolling without slipping: speed over radius, turned into degrees. A way of 4.1 in 1.2 s
    // gives about 206 degrees a second. It reads the duration set above, and CheckTime keeps that
    // from being zero.
    roll.rotationVec3 = kForward * (way / mover.duration / kRadius * kRadToDeg);  // the first phase reverses it
    roll.isChangeRotate = true;
    Show(wheel, kit, "wheel", models::SpikedWheel, kRadius);
    AddHurt(wheel, {1.15f, 1.15f, 0.5f}, kZero);
    MarkDanger(piece, spot.Width(), kit);
}

/// Moves and pauses by turns for ever. Returns the first of its states, and the one that means "stay".
std::pair<const vandrel::ai::State*, const vandrel::ai::State*> StampingStates() {
    using namespace vandrel::ai;
    // The two states point at each other, and as members of one static object they have fixed
    // addresses before either is built. A copy of the struct would still point into the original.
    // In each transition the second entry is the state to go to when the decision holds, and the
    // third means to stay.
    static const struct States {
        State remain;
        State move{{std::make_shared<MoveAction>()}, {{std::make_shared<MoveDecision>(), &pause, &remain}}};
        State pause{{}, {{std::make_shared<DelayDecision>(), &move, &remain}}};
    } states;
    return {&states.move, &states.remain};
}

void BuildCrusher(SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
    constexpr float kHeight = 7.5f, kLift = 4.2f;
    const Vec3 size{spot.Width() - 0.2f, 1.5f, 1.5f};
    Show(AddCentred(piece, "Gantry"), kit, "gantry", models::Gantry, kHeight);
    SceneObject& weight = piece.AddChild("Weight");
    Show(weight, kit, "weight", models::Weight, size, kHeight - size.y + 0.5f);
    kit.AddShadow(weight, {size.x + 1, 2.5f});
    AddHurt(weight, {size.x - 0.4f, 2.4f, 1.2f}, kUp * 0.3f);  // from his head's height on
    auto& machine = piece.Add<vandrel::ai::MoveSetAIComponent>();
    // The states are shared by all crushers, while the target, moves and delays are each machine's
    // own.
    std::tie(machine.currentState, machine.remainState) = StampingStates();
    machine.moveTarget = weight;
    // The two moves must cancel out, or the weight would creep with every round. It falls four
    // times as fast as it rises.
    machine.moveSets = {{kUp * kLift, 0.8f}, {kDown * kLift, 0.2f}};
    machine.delaySets = {spot["rest"], 0.45f};
    AddApproach(piece, kSightDistance);
    MarkDanger(piece, spot.Width(), kit);
}

void BuildMover(SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
    // `spot["lanes"]` is how far it slides and `spot.lanes` how wide it is. The distance may be
    // negative, for a slide to the left.
    const float way = spot["lanes"] * track::kLaneWidth;
    // Covers the blocks at both ends of the slide: one lane of blocks that moves by two needs
    // three lanes, centred one lane aside. Hence the absolute value, and the offset of half the
    // way.
    Show(piece.AddChild("Slideway", {kRight * (way / 2)}), kit, "slideway", models::Slideway,
         spot.Width() + std::abs(way));
    // Only the carrier moves, so the slideway stays where it is.
    SceneObject& carrier = piece.AddChild("Carrier");
    auto& mover = carrier.Add<RepetitiveMoveObject>();
    mover.moveTo = kRight * way;
    mover.duration = spot["time"];
    mover.repetitiveDelay = 0.3f;
    mover.DetectedDistance = kSightDistance;
    // The letter on the map becomes an index that counts from the first slot letter.
    BuildBlocks(carrier.AddChild("blocks"), spot.mark - kSlotLetters[0], spot.lanes, kit);
}

std::string CheckTime(const PieceSpot& spot) {
    // BuildRoller divides by this time.
    return spot["time"] > 0 ? "" : "time should be above 0";
}

std::string CheckMover(const PieceSpot& spot) {
    const float end = spot.position.x + spot["lanes"] * track::kLaneWidth;
    // The outer edge is tested at the far end of the slide, and the time only if that fits.
    return std::abs(end) + spot.Width() / 2 > track::kHalfWidth ? "it slides off the track" : CheckTime(spot);
}

std::string CheckBoom(const PieceSpot& spot) {
    // The place is judged first, so a boom that is wrong in both ways reports the kerb.
    const std::string objection = CheckAtKerb(spot);
    return objection.empty() ? CheckTime(spot) : objection;
}

}  // namespace

void RegisterSweepers() {
    // `reach` is how far the danger extends before and behind the piece. It is 0 for props that
    // move only across or up and down, and more for the spinner and the boom, which swing along
    // the track. A null check accepts every spot.
    const auto add = [](const char* name, PieceOptions options, auto build, decltype(PieceKind::check) check,
                        float reach) {
        PieceKinds::Register({.name = name,
                              .spans = true,
                              .options = std::move(options),
                              .build = build,
                              .check = std::move(check),
                              .dangers = DangerAlong(-reach, reach)});
    };
    add("pendulum", {{"time", 2.8f}}, BuildPendulum, CheckTime, 0);
    add("spinner", {{"speed", 130}}, BuildSpinner, nullptr, 2);
    add("boom", {{"time", 1.2f}}, BuildBoom, CheckBoom, 3);
    add("roller", {{"time", 1.2f}}, BuildRoller, CheckTime, 0);
    add("crusher", {{"rest", 0.9f}}, BuildCrusher, nullptr, 0);
    // Entered directly, because it needs marks, which the helper does not take.
    PieceKinds::Register({.name = "mover",
                          .marks = kSlotLetters,
                          .spans = true,
                          .options = {{"lanes", 2}, {"time", 1.5f}, {"step", 4}},
                          .build = BuildMover,
                          .check = CheckMover});
}
