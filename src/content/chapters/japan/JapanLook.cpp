/*
 * Describes a chapter on a plank deck over water, with blossoming banks, a skyline at dawn,
 * drifting petals and a miniature island. JapanLook bundles colours, light and bends with pointers
 * to the functions here, which fill the mesh or scene object that they are given. AddGround lays
 * the deck for any length, while AddScenery dresses both sides of one slice according to its
 * variant. The two share the water level, where the side of the deck and the water have to meet.
 */
#include "content/chapters/japan/JapanLook.h"

#include "content/chapters/japan/JapanModels.h"
#include "content/models/scenery/Scenery.h"

using namespace japan;
using namespace palette;
using namespace scenery;
using namespace track;

namespace {

constexpr float kWaterLevel = -0.7f;
// The water ends here, but the bank already rises through its level 0.4 m nearer, at 8.2, and is
// at -0.45 by 8.6. The edge of the water thus lies under the ground and leaves no crack.
constexpr float kShore = 8.6f;  // metres from the middle
constexpr Color kPlank = Rgb(0xEBCBA6);

void AddGround(MeshBuilder& mesh, float length) {
    mesh.Append(Band(-kOuterHalfWidth, kOuterHalfWidth, 0, length, 2,
                     {kPlank, Rgb(0xE3C09B), Rgb(0xEED1AF), Rgb(0xE0BC98), Rgb(0xE8C6A0)}));
    const float x = kHalfWidth + 0.25f;
    // `height` is the top of the rail. The profile goes up the inner side, across and down the
    // outer side, and leaves the underside open.
    const auto rail = [&](float height) {
        return Sweep(
            {{x - 0.08f, height - 0.15f}, {x - 0.08f, height}, {x + 0.08f, height}, {x + 0.08f, height - 0.15f}},
            length, 4, {kVermilion});
    };
    MeshBuilder post = Block({0.24f, 1.05f, 0.24f}, kVermilion, {x, 0, 0});
    post.Slot(1).Glow(0.5f).Lathe({{0.08f, 0}, {0.22f, 0.16f}, {0, 0.42f}}, kWhite, {{x, 1.05f, 0}}, 4);
    // Listed from the top down, so that this skirt faces away from the track, as the outer side of
    // a rail does.
    MeshBuilder edge = Sweep({{kOuterHalfWidth, 0}, {kOuterHalfWidth, kWaterLevel}}, length, 4, {kBark});
    mesh.Append(BothSides(edge.Append(rail(0.9f)).Append(rail(0.48f)).Append(Row(post, length, 4))));
}

// Gives a slice at most one kind of sight. There is no default, so a variant outside 0 to 9 gets
// none.
void AddSight(Plot& plot, int variant) {
    // clang-format off
    switch (variant) {
        case 0: case 5: return plot.PlaceBeside(RedPagoda(), {.x = 12.4f, .radius = 3.4f, .yaw = 25});
        case 1: for (float z : {3.0f, 10.0f, 17.0f}) plot.Span(ShrineGate(), z, 6);
                return;
        case 2: return plot.PlaceBeside(TeaHouse(), {.x = 12.8f, .radius = 3.8f, .yaw = 30});
        case 3: case 8: return plot.Place(CarpStreamers(), {.x = variant == 3 ? 9.6f : -9.4f, .radius = 0.4f, .scale = 1.15f});
        case 4: case 7: return plot.Span(ShrineGate(), 10, 6);
        case 6: return plot.PlaceBeside(Castle(), {.x = 15, .radius = 5.8f, .yaw = 20});
        case 9: return plot.PlaceBeside(DrumBridge(), {.x = 8.4f, .radius = 2.6f});
    }
    // clang-format on
}

void AddScenery(MeshBuilder& mesh, RandomStream& random, int variant) {
    Plot plot(
        mesh, random,
        {.section =
             {{kShore - 0.4f, kWaterLevel}, {kShore + 0.4f, -0.2f}, {16, -0.2f}, {24, 1.5f}, {36, 3.5f}, {100, 2}},
         .color = kMoss,
         .otherColor = Rgb(0xAAD494),
         .shadow = Rgb(0xD9BFC4)});
    mesh.Append(BothSides(Band(kOuterHalfWidth, kShore, kWaterLevel, kSliceLength, 4, {kWater, Rgb(0x94D1EB)})));
    AddSight(plot, variant);
    plot.Scatter(
        StoneLantern(),
        {.count = 2, .nearest = 6.2f, .farthest = 6.6f, .radius = 0.6f, .smallest = 1.1f, .turn = 0, .shadows = false});
    // The farthest lilies reach 7.4 + 0.8 = 8.2, just where the bank comes out of the water.
    plot.Scatter(Lilies(), {.count = 3, .nearest = 6.2f, .farthest = 7.4f, .radius = 0.8f, .shadows = false});
    plot.Scatter(CherryTree(variant),
                 {.count = 4, .nearest = 10.6f, .farthest = 14, .radius = 1.8f, .smallest = 0.95f, .largest = 1.3f});
    // A tree uses its seed and the next one for its two clumps. The near trees have variant and
    // variant + 1, these have variant + 3 and variant + 4, so the groups share no clump.
    plot.Scatter(CherryTree(variant + 3),
                 {.count = 3, .nearest = 15, .farthest = 30, .radius = 1.8f, .smallest = 1.1f, .largest = 1.5f});
    plot.Scatter(Pine(Rgb(0x3E9583)),
                 {.count = 3, .nearest = 17, .farthest = 32, .radius = 1.4f, .smallest = 1.2f, .largest = 1.9f});
    plot.Scatter(Boulder(Rgb(0xB5B0CC), kMoss, variant),
                 {.count = 2, .nearest = 8, .farthest = 9, .smallest = 0.6f, .largest = 1});
}

void AddDawn(SceneObject& holder) {
    AddSkyline(holder,
               HorizonRing(18, kSkylineNear,
                           [](RandomStream& random, int index) {
                               // Foot and top have the same colour, which leaves a plain
                               // silhouette.
                               return Peak(34, random.Range(11, 18), Rgb(0x8FA3D0), Rgb(0x8FA3D0), index);
                           }),
               0.3f, 12);
    // The model is 1 m tall with a foot 1.7 m in radius, so at scale 54 the mountain is 54 m high
    // and about 184 m across.
    AddSkyline(holder, MeshBuilder().Append(Volcano(), OnHorizon(-4, 270, 0, 54)), 0.12f, 22);
    AddSkyline(holder, MeshBuilder().Append(SkyDisc(17, Rgb(0xFF6F7D), Rgb(0xFFC4C4)), OnHorizon(7.5f, 340, 52)), 0, 0);
    AddSkyline(holder,
               HorizonRing(14, 200,
                           [](RandomStream& random, int index) {
                               return MeshBuilder().Append(Cloud(Rgb(0xFFF0F2), index),
                                                           {{0, random.Range(20, 50), 0}, kZero, {4, 1.9f, 2}});
                           }),
               0.15f, 0);
}

void AddPetals(SceneObject& holder) {
    // Keep this a reference: the settings below must reach the system that AddDrift made, not a
    // copy.
    ParticleSystem& petals = AddDrift(holder, 75, {1.4f, -1, 0});
    petals.look = ParticleSystem::Look::Leaf;
    petals.size = {0.16f, 0.26f};
    petals.spin = {100, 260};
    petals.palette = {Rgb(0xFF9CC0), Rgb(0xFFC2DA), Rgb(0xFFF0F5)};
}

void AddIsland(MeshBuilder& mesh) {
    mesh.Append(Island(kMoss, Rgb(0x7DBB86), Rgb(0xC99AB8), Rgb(0x8468B8)));
    mesh.Append(Volcano(), {{-0.3f, 0, 1.1f}, kZero, {1.02f, 2.7f, 0.92f}});
    mesh.Append(Path({{-2.6f, -0.9f}, {-1.5f, -1.1f}, {-0.9f, -1.8f}, {-0.8f, -2.55f}}, 0.65f, kWater, Rgb(0xA3D9F0)));
    mesh.Append(Path({{0.7f, -2.65f}, {0.5f, -1.8f}, {0.3f, -1.1f}, {0.2f, -0.3f}}, 0.6f, kPlank, Rgb(0xE0BC98)));
    // The bridge stands at the middle of the stream's second stretch, about (-1.2, -1.45), and has
    // to move with it. The gate is raised by 0.08 because its feet go 0.9 below its origin, which
    // is 0.086 at this scale.
    mesh.Append(DrumBridge(), OnIsland(-1.15f, -1.45f, 0.2f, -30))
        .Append(ShrineGate(), {{0.45f, 0.08f, -1.5f}, {0, -8, 0}, Vec3(0.095f)});
    mesh.Append(RedPagoda(), OnIsland(1.7f, 0.2f, 0.17f, 20)).Append(StoneLantern(), OnIsland(1.4f, -2, 0.2f));
    // Each entry holds x, z and scale, not a point in space.
    for (Vec3 tree : {Vec3{-2.1f, 0.1f, 0.27f}, {2.1f, -1, 0.2f}, {-1.1f, -0.4f, 0.18f}}) {
        mesh.Append(CherryTree(), OnIsland(tree.x, tree.y, tree.z));
    }
}

}  // namespace

// Designated initializers must follow the order in which ChapterLook declares its fields. Surface
// and trim repeat the colours of the deck and its rails, so change them together.
ChapterLook JapanLook() {
    return {
        .moods = {{{Rgb(0xFF4785), Rgb(0x9A8CEB), Rgb(0xFFB8CE), Rgb(0xFFDDE0)},
                   {Rgb(0xFFCB2E), Rgb(0xA49AE8), Rgb(0xFFC4BA), Rgb(0xFFE6D2)},
                   {Rgb(0x3FC762), Rgb(0x7FA6EE), Rgb(0xFBC6D6), Rgb(0xFCE7E4)},
                   {Rgb(0x4B55E0), Rgb(0x7F7FE6), Rgb(0xEDB4E0), Rgb(0xF7DAEC)}}},
        .fever = Rgb(0x2FE0E8),
        .bend = {{-22, 8}, {28, 12}, {10, -20}, {-32, -6}, {20, 2}},
        .horizonDrop = 18,
        .light = {.toSun = {0.5f, 0.7f, -0.5f}, .sun = {1.05f, 1, 0.98f}, .shade = {0.7f, 0.63f, 0.9f}},
        .surface = kPlank,
        .trim = kVermilion,
        .pit = Rgb(0x5C9CD6),
        .shadow = Rgb(0x6B3F85, 0.28f),
        .ground = AddGround,
        .scenery = AddScenery,
        .skyline = AddDawn,
        .air = AddPetals,
        .island = AddIsland,
    };
}
