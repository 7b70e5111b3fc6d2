/*
 * Builds the Arctic models in code, each function returning a mesh put together from simple
 * solids. The models face negative z, which is where doors, eyes and lit windows sit. BothSides
 * mirrors a part, so symmetrical models spell out one half only. Glow is a setting of the builder
 * that holds for whatever is added next, so it is raised before a lit part and put back to 0 after
 * it.
 */
#include "content/chapters/arctic/ArcticModels.h"

#include "content/Palette.h"
#include "content/models/scenery/Buildings.h"
#include "content/models/scenery/Nature.h"
#include "content/models/scenery/Terrain.h"

using namespace palette;
using namespace scenery;

namespace arctic {
namespace {

constexpr Color kPaleIce = Rgb(0xD3EEFF);
constexpr Color kDeepIce = Rgb(0x5FA8F2);

MeshBuilder Shard(float radius, float height, Color color) {
    MeshBuilder shard;
    // Five-sided and widest at 70 percent of its height, so a shard of 2.8 has its shoulder at
    // 1.96. The foot goes 0.2 below the ground, and the faces underneath are dropped as they are
    // never seen.
    shard.Glow(0.3f)
        .Lathe({{radius * 0.65f, -0.2f}, {radius, height * 0.7f}, {0, height}}, color, {}, 5)
        .DropFacing(kDown);
    // Faces that tilt upwards are blended 55 percent towards white, which sets the tip off from
    // the sides.
    return shard.Paint(
        [](Vec3, Vec3 normal, Color side) { return normal.y > 0.2f ? Lerp(side, kWhite, 0.55f) : side; });
}

MeshBuilder Turret(float radius, float height) {
    MeshBuilder turret;
    turret.Glow(0.2f).Lathe(
        {{radius * 1.1f, -0.5f}, {radius, height - 1}, {radius * 1.25f, height - 0.6f}, {radius * 1.25f, height}},
        kPaleIce, {}, 6);
    turret.Cone(radius * 1.15f, radius * 3, kDeepIce, {{0, height, 0}}, 6).Glow(0);
    // The pole starts a little below the cone's tip, so it is rooted in the roof. For radius 1.6
    // and height 9 the tip is at 13.8 and the flag starts at 13.48.
    turret.Append(Flag(1.6f, kCoral, kInk), {{0, height + radius * 2.8f, 0}});
    return turret.Glow(1).Append(Panel({radius * 0.45f, 1}, kLamplight, {0, height - 2, -radius * 0.93f})).Glow(0);
}

}  // namespace

MeshBuilder SnowyPine() {
    return Pine(Rgb(0x17898C), kSnow);
}

MeshBuilder Crystals() {
    // The tall shard stands upright and the three shorter ones lean outwards from it by 26 to 30
    // degrees.
    return Shard(0.5f, 2.8f, kIce)
        .Append(Shard(0.36f, 1.8f, Rgb(0xA9B9FF)), {{0.45f, 0, -0.1f}, {0, 20, -26}})
        .Append(Shard(0.33f, 1.5f, kDeepIce), {{-0.45f, 0, 0.1f}, {0, 50, 30}})
        .Append(Shard(0.24f, 1, kPaleIce), {{0, 0, -0.45f}, {-30, 0, 0}});
}

MeshBuilder Igloo() {
    MeshBuilder igloo;
    igloo.Lathe({{2, -0.2f}, {1.95f, 0.55f}, {1.68f, 1.15f}, {1.2f, 1.65f}, {0.55f, 1.95f}, {0, 2}}, kSnow, {}, 10)
        .DropFacing(kDown);
    igloo.Paint([](Vec3 center, Vec3, Color color) {
        // Chequers the dome in bricks. The angle over 36 gives -5 to 5, one step for each of the
        // ten sides, and 20.5 keeps the sum positive, since the cast cuts towards zero and would
        // merge the cells around it. At 36 degrees and height 0.9 this is 21 + 1 = 22, which is
        // even and gets the tint.
        const int brick = static_cast<int>(std::atan2(center.x, center.z) * kRadToDeg / 36 + 20.5f) +
                          static_cast<int>(center.y * 2.2f);
        return brick % 2 ? color : Rgb(0xDDE9FC);
    });
    const std::vector<Vec2> door{{-1, 0},        {-0.95f, 0.7f}, {-0.55f, 1.25f}, {0, 1.4f},
                                 {0.55f, 1.25f}, {0.95f, 0.7f},  {1, 0}};
    igloo.Extrude(door, 1.5f, kPaleIce, {{0, 0, -1.8f}, kZero, {0.9f, 0.9f, 1}});
    // The porch is 1.5 deep around z -1.8 and ends at -2.55, so the lit doorway at -2.57 lies just
    // in front of it and does not flicker.
    return igloo.Glow(1).Polygon(door, Rgb(0xFFB84D), {{0, 0, -2.57f}, kZero, Vec3(0.62f)}).Glow(0);
}

MeshBuilder Snowman() {
    MeshBuilder snowman;
    snowman.Sphere(0.8f, kSnow, {{0, 0.6f, 0}}, 7)
        .Sphere(0.58f, kSnow, {{0, 1.6f, 0}}, 7)
        .Sphere(0.44f, kSnow, {{0, 2.4f, 0}}, 7);
    snowman.Cylinder(0.46f, 0.18f, kCoral, {{0, 1.98f, 0}}, 7)
        .Box({0.2f, 0.6f, 0.08f}, kCoral, {{0.25f, 1.75f, -0.55f}});
    snowman.Lathe({{0.52f, 0}, {0.52f, 0.07f}, {0.3f, 0.07f}, {0.34f, 0.55f}}, kInk, {{0, 2.7f, 0}, {0, 0, 8}}, 7);
    // The nose tapers to a point over half a metre.
    snowman.Limb({0, 2.38f, -0.35f}, {0, 2.35f, -0.85f}, 0.09f, 0, Rgb(0xFF8A3D), 4);
    return snowman.Append(BothSides(Block(Vec3(0.1f), kInk, {0.16f, 2.47f, -0.36f})
                                        .Limb({0.45f, 1.7f, 0}, {1.25f, 2.2f, 0}, 0.06f, 0.035f, kBark, 3)));
}

MeshBuilder Cabin() {
    constexpr Color kLogs = Rgb(0xC4574F);
    MeshBuilder cabin;
    cabin.Extrude({{-2, -0.3f}, {-2, 2.2f}, {0, 4}, {2, 2.2f}, {2, -0.3f}}, 4, kLogs);
    // The underside of the roof meets the gable at (0, 4), and its depth of 4.8 overhangs the 4 m
    // walls by 0.4 at each end.
    cabin.Extrude({{-2.6f, 1.7f}, {-2.6f, 2.15f}, {0, 4.55f}, {2.6f, 2.15f}, {2.6f, 1.7f}, {0, 4}}, 4.8f, kSnow);
    cabin.Append(Block({0.6f, 1.6f, 0.6f}, kRock, {1.1f, 3.1f, 0.6f}))
        .Append(Panel({0.9f, 1.7f}, kInk, {-0.8f, 0.85f, -2.03f}));
    // The lit pane stands 3 cm in front of its frame, as the frame does before the wall, to keep
    // flat faces from coinciding.
    const MeshBuilder window =
        Panel({1.1f, 1.1f}, kSnow).Glow(1).Append(Panel({0.8f, 0.8f}, kLamplight, {0, 0, -0.03f}));
    cabin.Append(window, {{0.85f, 1.25f, -2.03f}}).Append(window, {{0, 2.75f, -2.03f}, {0, 0, 45}, Vec3(0.65f)});
    return cabin.Append(BothSides(MeshBuilder().Append(window, {{2.03f, 1.1f, 0}, {0, -90, 0}})));
}

MeshBuilder PolarBear() {
    constexpr Color kFur = Rgb(0xFFF3DC);
    MeshBuilder bear;
    bear.Sphere(0.85f, kFur, {{0, 1.25f, 0.2f}, kZero, {0.95f, 0.9f, 1.55f}}, 7)
        .Sphere(0.52f, kFur, {{0, 1.7f, -1.25f}}, 6);
    bear.Limb({0, 1.62f, -1.5f}, {0, 1.55f, -1.98f}, 0.28f, 0.18f, kFur, 5)
        .Box({0.2f, 0.15f, 0.1f}, kInk, {{0, 1.6f, -2}});
    // One eye, one ear and two legs; the mirror at the end makes the other half.
    MeshBuilder side = Block(Vec3(0.1f), kInk, {0.21f, 1.8f, -1.66f});
    side.Sphere(0.16f, kFur, {{0.34f, 2.13f, -1.15f}}, 4);
    for (float z : {-0.6f, 0.95f}) side.Limb({0.45f, 0, z}, {0.42f, 1.1f, z}, 0.28f, 0.34f, kFur, 5);
    return bear.Append(BothSides(side));
}

MeshBuilder Pond() {
    MeshBuilder pond;
    // The two discs lie 3 cm apart in height, so the wider one shows as a pale rim without
    // flickering through the ice.
    pond.Disc(3.5f, kPaleIce, {{0, 0.07f, 0}}, 9).Disc(3, kIce, {{0, 0.1f, 0}}, 9);
    return pond.Cylinder(0.8f, 0.3f, kSnow, {{0.9f, 0, 0.8f}}, 5).Cylinder(0.5f, 0.25f, kSnow, {{-1.2f, 0, -0.9f}}, 5);
}

MeshBuilder Arch(Color stripe) {
    constexpr float kRadius = 6.4f, kLegs = 4.2f, kTube = 0.42f;
    constexpr int kStripes = 6;
    MeshBuilder half;
    // Splits the quarter ring into five and a half stripes of 16.4 degrees. The last starts at
    // 81.8 and is only 8.2 wide, because its mirror image completes it at the crown.
    for (int i = 0; i < kStripes; ++i) {
        half.Torus(kRadius, kTube, i % 2 ? kSnow : stripe, {{0, kLegs, 0}, {0, 0, 90.0f * i / (kStripes - 0.5f)}}, 1,
                   (i + 1 < kStripes ? 90 : 45) / (kStripes - 0.5f));
    }
    // Three pieces of 1.4 m, starting and ending on snow, so the colours go on alternating with
    // the foot below and the first stripe of the ring above.
    for (int i = 0; i < 3; ++i)
        half.Cylinder(kTube, kLegs / 3, i % 2 ? stripe : kSnow, {{kRadius, kLegs * i / 3, 0}}, 6);
    return BothSides(half.Lathe({{0.9f, 0}, {0.75f, 0.5f}, {kTube, 0.7f}}, stripe, {{kRadius, 0, 0}}, 6));
}

MeshBuilder IceCastle() {
    MeshBuilder castle = Block({6.4f, 4.5f, 4.4f}, kIce, {0, -0.5f, 0});
    // The wall starts 0.5 below the ground and is 4.5 high, so the battlements stand at 4. Row
    // runs along z, and the quarter turn lays it across the front from x -2.6 to 2.6.
    castle.Append(Row(Block({0.5f, 0.6f, 0.7f}, kSnow), 5.2f, 1.3f), {{-2.6f, 4, -2}, {0, 90, 0}});
    castle.Append(Turret(1.6f, 9), {{0, 0, 0.8f}});
    castle.Append(BothSides(
        MeshBuilder().Append(Turret(1.1f, 5.6f), {{3.4f, 0, -1.8f}}).Append(Turret(0.9f, 7), {{2.8f, 0, 2.2f}})));
    return castle.Glow(1)
        .Polygon({{-1, 0}, {-1, 1.9f}, {0, 2.9f}, {1, 1.9f}, {1, 0}}, kLamplight, {{0, 0, -2.25f}})
        .Glow(0);
}

}  // namespace arctic
