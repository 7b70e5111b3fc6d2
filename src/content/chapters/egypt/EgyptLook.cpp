/*
 * Defines how the Egyptian chapter looks: colours, light and the functions that build its
 * surroundings. EgyptLook hands these out in one record without calling the builders, so the work
 * happens when the record's user runs them. Ground, scenery and island add to a mesh passed in,
 * while skyline and dust attach to a scene object. The builders share no changing state; what
 * varies comes in through the length, the variant and the random stream.
 */
#include "content/chapters/egypt/EgyptLook.h"

#include "content/chapters/egypt/EgyptModels.h"
#include "content/models/scenery/Scenery.h"

using namespace egypt;
using namespace palette;
using namespace scenery;
using namespace track;

namespace {

constexpr Color kSand = Rgb(0xFCE8BE), kDesert = Rgb(0xF8D595);

/// Wind ripples, which straighten towards both ends so that any piece of ground fits any other.
MeshBuilder RippledSand(float length) {
    constexpr int kColumns = 6;
    constexpr float kWidth = 2 * kHalfWidth / kColumns, kStep = 1.25f;
    MeshBuilder sand;
    for (int column = 0; column < kColumns; ++column) {
        const float left = column * kWidth - kHalfWidth;
        sand.Append(Band(left, left + kWidth, 0, length, kStep, {kSand, Rgb(0xF8DEAE), kSand, Rgb(0xFAE2B4)}));
    }
    // Points shift along the track only, so the sand stays flat and the ripples show in its colour
    // bands. The shift fades over the last metre: at most 0.38 in the middle, 0.19 at half a metre
    // from an end and none at the seam. As it stays below the distance to the nearer end, no point
    // leaves the piece.
    return sand.Warp([&](Vec3 point) {
        const float room = Clamp01(std::min(point.z, length - point.z));
        return point + kForward * (0.38f * room * std::sin(point.x * 1.1f + point.z * 0.9f));
    });
}

void AddGround(MeshBuilder& mesh, float length) {
    constexpr float kTop = 0.62f;
    mesh.Append(RippledSand(length));
    // Only the kerb at positive x is built here; BothSides supplies the other one at the end.
    MeshBuilder kerb = Sweep({{kHalfWidth, 0}, {kHalfWidth, kTop}}, length, 2, {kSandstone, Rgb(0xEBB872)});
    kerb.Append(
        Sweep({{kHalfWidth + 0.3f, kTop}, {kOuterHalfWidth, kTop}, {kOuterHalfWidth, 0}}, length, 2, {kSandstone}));
    // Signs sit at 1, 3, 5 and so on, the middle of each 2 m stretch: a length of 10 gets five. An
    // even length keeps the last one inside the piece. They stand 2 cm off the wall so that the
    // two surfaces don't coincide.
    for (int i = 0; i * 2 < length; ++i) {
        kerb.Append(Glyph(i, Rgb(0xA85F3C)), {{kHalfWidth - 0.02f, kTop / 2, i * 2 + 1}, {0, 90, 0}, {1.5f, 0.46f, 1}});
    }
    // This raised lip closes the 0.3 m left open between the inner wall and the kerb's top.
    kerb.Slot(1).Glow(0.3f).Append(
        Sweep({{kHalfWidth, kTop}, {kHalfWidth + 0.08f, kTop + 0.1f}, {kHalfWidth + 0.3f, kTop}}, length, 2, {kWhite}));
    mesh.Append(BothSides(kerb));
}

void AddCaravan(Plot& plot) {
    constexpr std::array kCloths{kCoral, kLapis, kFaience};
    for (int i = 0; i < 3; ++i) {
        plot.Place(Camel(kCloths[i]),
                   {.x = 7.8f + 1.4f * i, .z = 4 + 5.5f * i, .radius = 1.5f, .yaw = 55, .scale = 1.15f});
    }
}

// Variants 0 to 9 each have a sight; any other value matches no case and leaves only the scattered
// scenery.
void AddSight(Plot& plot, int variant) {
    // clang-format off
    switch (variant) {
        case 0: return plot.PlaceBeside(Sphinx(), {.x = 12, .radius = 3.4f, .yaw = 35, .scale = 1.75f});
        case 1: return plot.Span(TempleGate(), 10, 8.6f, 3.4f);
        case 2: return plot.PlacePair(Obelisk(), {.x = 7, .radius = 1.3f, .scale = 1.1f});
        case 3: return plot.PlacePair(Sphinx(), {.x = 8.8f, .radius = 3.2f, .yaw = 45, .scale = 0.9f});
        case 4: return AddCaravan(plot);
        // The pair's radius covers one column, so the outer two claim their ground separately: 5.6
        // and 14.4 lie 4.4 m, the column spacing, either side of z = 10. Change these along with
        // Colonnade.
        case 5: plot.Reserve(7, 5.6f, 1.6f);
                plot.Reserve(7, 14.4f, 1.6f);
                return plot.PlacePair(Colonnade(), {.x = 7, .radius = 1.6f});
        case 6: return plot.PlaceBeside(Pyramid(), {.x = 17.5f, .radius = 0.9f, .yaw = 30, .scale = 10, .shadow = false});
        case 7: return plot.PlacePair(Colossus(), {.x = 8.4f, .radius = 2.7f, .yaw = 20});
        case 8: plot.Place(Camel(kCoral), {.x = -7.8f, .z = 16, .radius = 1.5f, .yaw = -60, .scale = 1.15f});
                return plot.Place(Oasis(), {.x = -9.6f, .radius = 3.4f, .shadow = false});
        case 9: return plot.PlaceBeside(Obelisk(), {.x = 8, .radius = 1.3f, .yaw = 15, .scale = 1.4f});
    }
    // clang-format on
}

void AddScenery(MeshBuilder& mesh, RandomStream& random, int variant) {
    Plot plot(mesh, random,
              {.section = {{kOuterHalfWidth, 0}, {11, 0}, {18, 0}, {25, 1.6f}, {32, 0.8f}, {44, 3.5f}, {100, 2}},
               .color = kDesert,
               .otherColor = Rgb(0xF2C581),
               .shadow = Rgb(0xDDAA8C)});
    // The sight goes first, so that the palms, jars and boulders are scattered on a plot where its
    // ground is already taken.
    AddSight(plot, variant);
    plot.Scatter(Palm(), {.count = 3, .nearest = 7.6f, .farthest = 12, .radius = 1.2f, .smallest = 0.8f});
    plot.Scatter(Palm(), {.count = 2, .nearest = 13, .farthest = 26, .radius = 1.2f, .smallest = 1, .largest = 1.4f});
    plot.Scatter(Jars(),
                 {.count = 1, .nearest = 6.4f, .farthest = 7.5f, .radius = 0.9f, .smallest = 1.1f, .largest = 1.4f});
    plot.Scatter(Boulder(kOchre, kSandstone, variant),
                 {.count = 2, .nearest = 7, .farthest = 16, .smallest = 0.5f, .largest = 1.1f});
}

void AddPyramids(SceneObject& holder) {
    const auto dune = [](RandomStream& random, int index) {
        // The index serves as the seed, so that neighbouring dunes differ in shape as well as in
        // height.
        return MeshBuilder().Append(Dune(Rgb(0xF5BE72), index), {.scale = {54, random.Range(8, 13), 25}});
    };
    AddSkyline(holder, HorizonRing(22, kSkylineNear, dune), 0.2f, 7);
    MeshBuilder pyramids;
    const MeshBuilder pyramid = MeshBuilder().Append(Pyramid(), {.rotation = {0, 32, 0}});
    // Bearing, distance and height.
    for (Vec3 at : {Vec3{-5, 265, 52},
                    {9, 240, 36},
                    {-16, 225, 26},
                    {19, 280, 27},
                    {80, 260, 44},
                    {172, 260, 48},
                    {190, 240, 32},
                    {-85, 260, 42}}) {
        // Pyramid is 1 m tall, so the scale passed here is the height itself: the first stands 52
        // m tall at a distance of 265 m.
        pyramids.Append(pyramid, OnHorizon(at.x, at.y, 0, at.z));
    }
    AddSkyline(holder, pyramids, 0.08f, 15);
    // At 340 m the disc lies beyond the farthest pyramid, at 280 m, so the pyramids can stand in
    // front of it.
    AddSkyline(holder, MeshBuilder().Append(SkyDisc(13, Rgb(0xFFFBE0), Rgb(0xFFEDB0)), OnHorizon(5, 340, 62)), 0, 0);
}

void AddDust(SceneObject& holder) {
    ParticleSystem& dust = AddDrift(holder, 80, {4.5f, -0.5f, 0});
    dust.look = ParticleSystem::Look::Disc;
    dust.size = {0.05f, 0.11f};
    dust.palette = {Rgb(0xE8AE5E), Rgb(0xFFF4D0), Rgb(0xF5C878)};
}

void AddIsland(MeshBuilder& mesh) {
    mesh.Append(Island(Rgb(0xFFF0CF), Rgb(0xF5C885), Rgb(0xE08F5E), Rgb(0xA8587A)));
    // The pyramids need more height than width, so they get a full transform with three scales,
    // where the other models take a single one through OnIsland.
    mesh.Append(Pyramid(), {{-0.45f, 0, 0.9f}, {0, 52, 0}, {1.65f, 2.7f, 1.65f}})
        .Append(Pyramid(), {{1.45f, 0, 0.9f}, {0, 52, 0}, {0.95f, 1.5f, 0.95f}});
    mesh.Append(Sphinx(), OnIsland(0.3f, -1.5f, 0.24f, 48)).Append(Obelisk(), OnIsland(2.35f, -0.6f, 0.2f, 15));
    mesh.Append(Oasis(), OnIsland(-1.5f, -1.25f, 0.25f)).Append(Camel(kCoral), OnIsland(1.6f, -1.85f, 0.21f, 70));
    mesh.Append(Palm(), OnIsland(-2.2f, -0.5f, 0.3f, 180)).Append(Palm(), OnIsland(-1.7f, -0.35f, 0.22f, 60));
    mesh.Append(Jars(), OnIsland(-1.05f, -2.25f, 0.28f));
}

}  // namespace

ChapterLook EgyptLook() {
    // Designated initialisers must follow the order in which ChapterLook declares its fields.
    return {
        .moods = {{{Rgb(0xF0453C), Rgb(0x6A8CFA), Rgb(0xFFCBA0), Rgb(0xFFE0B0)},
                   {Rgb(0x9BE02A), Rgb(0x35BDE8), Rgb(0xFBE28E), Rgb(0xFFEBB4)},
                   {Rgb(0x14B8CF), Rgb(0x22B4F0), Rgb(0xFFE0A0), Rgb(0xFFEAC2)},
                   {Rgb(0x4545D6), Rgb(0x4A82E0), Rgb(0xFFD3A3), Rgb(0xFFE2BE)}}},
        .bend = {{10, -22}, {-25, 14}, {25, -18}, {30, 12}, {-20, -4}},
        .horizonDrop = 20,
        .light = {.toSun = {0.5f, 0.68f, -0.54f}, .sun = {1.05f, 1.02f, 0.97f}, .shade = {0.72f, 0.62f, 0.82f}},
        .surface = kSand,
        .trim = kFaience,
        .pit = Rgb(0xB9704F),
        .shadow = Rgb(0x8A4A78, 0.28f),
        .ground = AddGround,
        .scenery = AddScenery,
        .skyline = AddPyramids,
        .air = AddDust,
        .island = AddIsland,
    };
}
