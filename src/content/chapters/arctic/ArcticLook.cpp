/*
 * Supplies the look of the Arctic chapter as one record of colours and functions, which ArcticLook
 * returns. Ground, scenery and island write into a mesh they are given, while the skyline and the
 * snowfall add to a scene object. The models come from ArcticModels, and this code decides where
 * they stand, how large they are and how often they appear.
 */
#include "content/chapters/arctic/ArcticLook.h"

#include "content/chapters/arctic/ArcticModels.h"
#include "content/models/scenery/Scenery.h"

using namespace arctic;
using namespace palette;
using namespace scenery;
using namespace track;

namespace {

constexpr Color kPiste = Rgb(0xE7F0FF);

void AddGround(MeshBuilder& mesh, float length) {
    mesh.Append(Band(-kOuterHalfWidth, kOuterHalfWidth, 0, length, 2.5f, {kSnow, kSnow, kPiste, kPiste}));
    mesh.Append(Streaks(20, length, Rgb(0xDCE8FD)));
    // The kerb's outline as (x, y) points: up to 0.3 m at the track's edge, flat on top, and down
    // again 0.54 m further out.
    const std::vector<Vec2> kerb{
        {kHalfWidth, 0}, {kHalfWidth + 0.11f, 0.3f}, {kHalfWidth + 0.43f, 0.3f}, {kHalfWidth + 0.54f, 0}};
    const MeshBuilder stripe = BothSides(Sweep(kerb, 2, 2, {kWhite}));
    // One 2 m stripe is built once and repeated, alternating between slots 0 and 1. A length of 5
    // gives three stripes, at 0, 2 and 4, the last reaching to 6.
    for (int i = 0; i * 2 < length; ++i) mesh.Slot(i % 2).Append(stripe, {{0, 0, i * 2}});
    // Back to the first slot, or whatever is appended next would land in that of the last stripe.
    mesh.Slot(0);
}

// Adds the landmark for variants 0 to 8; any other number adds none.
void AddSight(Plot& plot, int variant) {
    // clang-format off
    switch (variant) {
        case 0: return plot.PlaceBeside(IceCastle(), {.x = 12.5f, .radius = 5, .yaw = 20});
        case 1: return plot.Span(Arch(kTeal), 10, 6.4f);
        case 2: return plot.PlaceBeside(Cabin(), {.x = 10, .radius = 3.3f, .yaw = 30});
        case 3: plot.PlaceBeside(Igloo(), {.x = 8.8f, .radius = 2.5f, .yaw = 35});
                return plot.PlaceBeside(Snowman(), {.x = 7, .z = 4, .yaw = 25});
        case 4: plot.PlaceBeside(Pond(), {.x = 9.6f, .radius = 3.4f});
                return plot.PlaceBeside(PolarBear(), {.x = 8, .z = 15, .radius = 1.6f, .yaw = 55});
        case 5: return plot.Scatter(Crystals(), {.count = 4, .nearest = 8, .farthest = 13, .smallest = 1.6f, .largest = 2.6f});
        case 6: return plot.Span(Arch(Rgb(0x5FA8F2)), 6, 6.4f);
        case 7: return plot.Scatter(Igloo(), {.count = 3, .nearest = 8.5f, .farthest = 13, .radius = 2.5f, .turn = 60});
        case 8: return plot.PlaceBeside(Snowman(), {.x = 7.6f, .yaw = 25, .scale = 1.5f});
    }
    // clang-format on
}

void AddScenery(MeshBuilder& mesh, RandomStream& random, int variant) {
    // The section lists (distance from the middle, height): flat out to 15 m, climbing to 5 m at
    // 42, then easing down to 4 at 100.
    Plot plot(mesh, random,
              {.section = {{kOuterHalfWidth, 0}, {15, 0}, {21, 1.2f}, {29, 3.2f}, {42, 5}, {100, 4}},
               .color = kSnow,
               .otherColor = Rgb(0xE6EDFC),
               .shadow = Rgb(0xC9D5F3)});
    // The sight and the scattered models share one random stream, so adding, removing or moving a
    // call can shift what is placed after it.
    AddSight(plot, variant);
    // Pines come in two bands that meet at 13 m: small ones near the track and larger ones, up to
    // 1.9 times, behind them.
    plot.Scatter(SnowyPine(), {.count = 6, .nearest = 7.4f, .farthest = 13, .radius = 1.5f, .smallest = 0.7f});
    plot.Scatter(SnowyPine(),
                 {.count = 6, .nearest = 13, .farthest = 30, .radius = 1.3f, .smallest = 1.1f, .largest = 1.9f});
    plot.Scatter(Crystals(),
                 {.count = 1, .nearest = 6.6f, .farthest = 9, .radius = 0.9f, .smallest = 0.6f, .largest = 1});
    plot.Scatter(Boulder(kRock, kSnow, variant),
                 {.count = 2, .nearest = 6.6f, .farthest = 12, .smallest = 0.5f, .largest = 1});
    plot.Scatter(Flag(2, variant % 2 ? kSun : kTeal, kInk),
                 {.count = 2, .nearest = 5.6f, .farthest = 5.9f, .radius = 0.15f, .turn = 20});
}

void AddPeaks(SceneObject& holder) {
    const auto range = [](int count, float distance, float least, float most) {
        return HorizonRing(count, distance, [=](RandomStream& random, int index) {
            // Drawn once and used for both dimensions, so each peak keeps its proportions: a
            // height of 20 goes with a radius of 19.
            const float height = random.Range(least, most);
            return Peak(height * 0.95f, height, kRock, kWhite, index);
        });
    };
    AddSkyline(holder, range(32, kSkylineNear, 16, 30), 0.15f, 13);
    // The lowest peak of this ring, at 38, is taller than the highest of the near one, at 30,
    // which helps it show from behind.
    AddSkyline(holder, range(22, 250, 38, 58), 0.35f, 26);
}

void AddSnowfall(SceneObject& holder) {
    ParticleSystem& snow = AddDrift(holder, 90, {0.5f, -1.6f, 0});
    snow.look = ParticleSystem::Look::Disc;
    snow.size = {0.06f, 0.13f};
}

// Assembles the chapter in miniature from the same models as the track. The third argument of
// OnIsland is a scale: the igloo, 4 m across, comes to 1.44 at 0.36.
void AddIsland(MeshBuilder& mesh) {
    mesh.Append(Island(kSnow, Rgb(0xE2ECFD), Rgb(0x8CC4F7), Rgb(0x5A86EC)));
    mesh.Append(Path({{0.5f, -2.7f}, {0.9f, -1.6f}, {0.2f, -0.6f}, {0.5f, 0.6f}}, 0.8f, Rgb(0xB5E0FB), Rgb(0xCBEAFD)));
    mesh.Append(Peak(1.55f, 3.3f, kRock, kWhite, 3), OnIsland(-0.6f, 1.1f, 1));
    mesh.Append(Peak(1.1f, 2.3f, kRock, kWhite, 5), OnIsland(1.1f, 1.3f, 1));
    mesh.Append(Igloo(), OnIsland(-1.4f, -0.8f, 0.36f, -30));
    mesh.Append(Snowman(), OnIsland(-0.4f, -1.8f, 0.25f, -10));
    mesh.Append(Crystals(), OnIsland(2, -0.9f, 0.28f));
    mesh.Append(Flag(1, kCoral, kInk), OnIsland(1.5f, -1.8f, 1));
    // Each Vec3 holds x, z and a scale, not a point in space.
    for (Vec3 pine : {Vec3{-2.3f, 0.4f, 0.29f},
                      {-2.35f, -0.7f, 0.18f},
                      {2.1f, 0.6f, 0.31f},
                      {1.6f, 0, 0.21f},
                      {2.45f, -0.1f, 0.22f}}) {
        mesh.Append(SnowyPine(), OnIsland(pine.x, pine.y, pine.z));
    }
}

}  // namespace

ChapterLook ArcticLook() {
    // Designated initialisers must follow the order in which ChapterLook declares its members.
    // Those left out here, such as fogStart and light, keep their defaults.
    return {
        .moods = {{{kCoral, Rgb(0x3F8CF5), Rgb(0xC6C6F8), Rgb(0xE4E0FA)},
                   {kSun, Rgb(0x3A9BF2), Rgb(0xBFDDF8), Rgb(0xF0EDF0)},
                   {kTeal, Rgb(0x2793EA), Rgb(0xA9E2F5), Rgb(0xDAF0FA)},
                   {kViolet, Rgb(0x5677F0), Rgb(0xC3BCFA), Rgb(0xDDDCFB)}}},
        .ground = AddGround,
        .scenery = AddScenery,
        .skyline = AddPeaks,
        .air = AddSnowfall,
        .island = AddIsland,
    };
}
