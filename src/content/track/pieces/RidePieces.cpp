/*
 * Builds what the hero rides on or is thrown by: pads, kickers, trick pads, boosts, ramps, rails
 * and pits with bridges. The throwing and speeding pieces share AddEffector, which ties an
 * AreaEffector to a volume that detects the hero; AddLauncher adds the spin and the coins along
 * the flight. Ramps and kickers share a slope collider. Options are checked while a layout is
 * parsed, so the builders use them without checking again. Meshes are shared by name, so each name
 * carries the sizes that can differ between pieces of its kind.
 */
#include "content/track/pieces/RidePieces.h"

#include "content/models/track/RideModels.h"
#include "content/track/PieceKind.h"
#include "content/track/pieces/ItemPieces.h"
#include "engine/base/Format.h"
#include "game/core/Names.h"
#include "game/run/events/AreaEffector.h"
#include "game/run/events/TrackMarkers.h"

namespace {

using AreaType = AreaEffector::AreaType;
using models::RampShape;

// Sets where the kicker's volume ends and how high the nodes of a rail lie above its top.
constexpr float kHeroRadius = 0.3f;
/// Upwards, in m/s. It gives exactly one flip with the finger up and two with it down, so both land perfectly.
constexpr float kOneFlipSpeed = 6.8f;
constexpr float kPadLength = 2.4f;
constexpr float kBoostLength = 6;
constexpr char kBridge = '=';

// `reach` holds the volume's length along the track in x and its height in y. The volume starts at
// the piece's origin and stays 0.2 m inside the panel on both sides.
AreaEffector& AddEffector(SceneObject& piece, AreaType type, Vec3 velocity, const PieceSpot& spot, Vec2 reach) {
    auto& effector = piece.Add<AreaEffector>();
    effector.areaType = type;
    effector.velocityDirection = velocity;
    // The length is derived from the same vector here, so that direction and speed cannot
    // disagree. The vector itself is not normalised.
    effector.velocityLength = Length(velocity);
    const float halfWidth = spot.Width() / 2 - 0.2f;
    AddHeroVolume(piece, {-halfWidth, 0, 0}, {halfWidth, reach.y, reach.x});
    return effector;
}

/// A panel that throws the hero from `takeOff`, through an arc of coins above its middle.
AreaEffector& AddLauncher(SceneObject& piece, AreaType type, Vec3 takeOff, Vec2 reach, const PieceSpot& spot,
                          TrackKit& kit) {
    // The same velocity drives the throw and the coins, so a change of `up` or `forward` in a
    // layout moves the arc along with the hero.
    const Vec3 velocity{0, spot["up"], spot["forward"]};
    AreaEffector& effector = AddEffector(piece, type, velocity, spot, reach);
    // The cast relies on CheckLaunch, which lets through whole numbers within the enum's range.
    effector.jumpRotateType = static_cast<JumpRotateType>(spot["spin"]);
    AddCoinArc(piece, takeOff, velocity, static_cast<int>(spot["coins"]), kit);
    return effector;
}

void AddSlope(SceneObject& piece, const RampShape& shape) {
    SceneObject& slope = piece.AddChild("slope");  // penguins know it by this name
    // The slope is on the ground layer, which meets both the player and the penguins.
    slope.SetLayer(LayerNames::kGround);
    slope.Add<HullCollider>().points = shape.Corners();
}

void BuildRamp(SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
    const RampShape shape{spot.Width(), spot["rise"], spot["length"]};
    AddSlope(piece, shape);
    // Width, rise and length can all vary, so all three are in the name. The colours come from the
    // kit's look, which is constant for the kit, and can stay out.
    kit.AddModel(piece, Format("ramp {0} {1} {2}", shape.width, shape.rise, shape.length),
                 [&](MeshBuilder& mesh) { mesh = models::Ramp(shape, kit.look.surface, kit.look.trim); });
}

void BuildKicker(SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
    // A kicker is always 1 m high and 5 m long, so the lane count is enough to name its mesh.
    const RampShape shape{spot.Width(), 1, 5};
    AddSlope(piece, shape);
    // He leaves the volume just as his middle reaches the lip.
    const Vec2 reach{shape.length - kHeroRadius, shape.rise + 1};
    AddLauncher(piece, AreaType::CONTINUE_JUMP_SLOPE_PER_FRAME, {0, shape.rise, shape.length}, reach, spot, kit);
    kit.AddModel(piece, Format("kicker {0}", spot.lanes), [&](MeshBuilder& mesh) { mesh = models::Kicker(shape); });
}

void BuildPad(SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
    // A pad throws from the ground, so the arc starts at the origin. The volume is as long as the
    // panel and 0.5 m high, so a hero who flies over it is not caught.
    AddLauncher(piece, AreaType::JUMP, kZero, {kPadLength, 0.5f}, spot, kit);
    kit.AddModel(piece, Format("pad {0}", spot.lanes),
                 [&](MeshBuilder& mesh) { mesh = models::JumpPad(spot.Width(), kPadLength); });
}

void BuildTrickPad(SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
    // Differs from a plain pad in this flag, the model and the registered speeds.
    AddLauncher(piece, AreaType::JUMP, kZero, {kPadLength, 0.5f}, spot, kit).isAcrobatic = true;
    kit.AddModel(piece, Format("trick {0}", spot.lanes),
                 [&](MeshBuilder& mesh) { mesh = models::TrickPad(spot.Width(), kPadLength); });
}

void BuildBoost(SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
    // The push is straight ahead, with neither spin nor coins, which is why this uses AddEffector
    // directly.
    AddEffector(piece, AreaType::ACCEL, kForward * spot["speed"], spot, {kBoostLength, 0.5f});
    kit.AddModel(piece, Format("boost {0}", spot.lanes),
                 [&](MeshBuilder& mesh) { mesh = models::BoostPanel(spot.Width(), kBoostLength); });
}

void BuildRail(SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
    constexpr float kTop = 0.7f, kLeadIn = 2;
    const float length = spot["length"];
    // The rail climbs from 0.05 to 0.7 m over its first 2 m and then runs level. The nodes and the
    // mesh both come from these points, so the path and the visible rail stay together.
    const std::vector<Vec3> top{{0, 0.05f, 0}, {0, kTop, kLeadIn}, {0, kTop, length}};
    piece.Add<LineRunObject>();
    SceneObject& nodes = piece.AddChild("Nodes");
    for (const Vec3 point : top) nodes.AddChild("Node", {point + kUp * kHeroRadius});

    // It ends short of the rail, so that the throw from there does not catch him again.
    SceneObject& line = piece.AddChild("Body").AddChild("Line");
    line.SetLayer(LayerNames::kLineRun);
    // A rail of 16 m catches the hero along its first 14 m. The box stands on the ground and is
    // 1.1 m high, because its middle is at 0.55 m.
    const float caught = length - kLeadIn;
    AddTriggerBox(line, {0.9f, kTop + 0.4f, caught}, {0, kTop / 2 + 0.2f, caught / 2});
    kit.AddModel(piece, Format("rail {0}", length), [&](MeshBuilder& mesh) { mesh = models::Rail(top); });
}

void BuildBridge(SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
    // An 'x' is an open hole and needs no object of its own. In "xx=xx" the runs become three
    // pieces, and just the middle one gets a floor.
    if (spot.mark != kBridge) return;
    const float length = spot["length"], width = spot.Width() + 0.4f;
    // The floor's top is at y = 0, level with the ground, so the hero rolls on without a step. It
    // is 0.4 m wider than its lanes.
    AddFloor(piece, {-width / 2, -0.6f, 0}, {width / 2, 0, length});
    kit.AddModel(piece, Format("bridge {0} {1}", spot.lanes, length),
                 [&](MeshBuilder& mesh) { mesh = models::Bridge(width, length, kit.look.trim); });
}

std::string CheckLaunch(const PieceSpot& spot) {
    const float spin = spot["spin"];
    // One comparison refuses both fractions and values out of range: 2.5 is floored to 2, -1 is
    // clamped to 0 and 5 to 4, and none of them equals what was written.
    if (spin != std::clamp(std::floor(spin), 0.0f, static_cast<float>(JumpRotateType::None))) {
        return "spin is 0 (flip), 1 (turn), 2 (roll), 3 (flip) or 4 (none)";
    }
    // With `up` above 0, the flight from a pad has a length, so AddCoinArc can spread its coins;
    // at 0 they would all lie on one spot.
    return spot["up"] > 0 && spot["forward"] > 0 ? "" : "up and forward should be above 0";
}

void RegisterLauncher(std::string name, float up, float forward, decltype(PieceKind::build) build) {
    PieceKinds::Register({.name = std::move(name),
                          .spans = true,
                          .options = {{"up", up}, {"forward", forward}, {"spin", 0}, {"coins", 0}},
                          .build = std::move(build),
                          .check = CheckLaunch});
}

}  // namespace

void RegisterRidePieces() {
    RegisterLauncher("pad", kOneFlipSpeed, 12, BuildPad);
    // The kicker throws from a lip 1 m up, where the fall takes longer, and gets 6.1 m/s upwards
    // against the pad's 6.8.
    RegisterLauncher("kicker", kOneFlipSpeed - 0.7f, 15, BuildKicker);
    RegisterLauncher("trick", 11, 11, BuildTrickPad);
    PieceKinds::Register({.name = "boost", .spans = true, .options = {{"speed", 18}}, .build = BuildBoost});
    PieceKinds::Register(
        {.name = "ramp", .spans = true, .options = {{"length", 4}, {"rise", 1.5f}}, .build = BuildRamp});
    PieceKinds::Register(
        {.name = "rail", .options = {{"length", 16}}, .build = BuildRail, .check = [](const PieceSpot& spot) {
             // At 6 m, the shortest allowed, the trigger still covers 4 m, of which the last 2 are
             // level.
             return spot["length"] < 6 ? "a rail is 6 m or longer" : "";
         }});
    PieceKinds::Register({.name = "pit",
                          .marks = {'x', kBridge},
                          .spans = true,
                          .options = {{"length", 8}},
                          .build = BuildBridge,
                          .check =
                              [](const PieceSpot& spot) {
                                  // The check applies to each copy, so repeated pits need an even
                                  // step as well. From 10 m, the default step of 2.5 puts the
                                  // second at 12.5, which is refused.
                                  const bool even = Repeat(spot.position.z, 2) == 0 && Repeat(spot["length"], 2) == 0;
                                  return even ? "" : "a pit begins and ends on even metres";
                              },
                          .cutsGround = true});
}
