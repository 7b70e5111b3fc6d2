/*
 * Puts together the Seoul chapter's look: one table of colours, light and bends, plus functions
 * that fill in the ground, scenery, skyline, air and island. SeoulLook stores these functions in
 * the table without calling them, so it builds no meshes itself. They share only constants and
 * take many of their shapes from SeoulModels. Scenery draws from the random stream it is given,
 * the island from one with a fixed seed.
 */
#include "content/chapters/seoul/SeoulLook.h"

#include "content/chapters/seoul/SeoulModels.h"
#include "content/models/scenery/Scenery.h"

using namespace palette;
using namespace scenery;
using namespace seoul;
using namespace track;

namespace {

constexpr Color kAsphalt = Rgb(0x6268A6), kMarking = Rgb(0xB4B4E0), kPavement = Rgb(0x9690C0);
constexpr std::array kBlocks{Rgb(0xFF4F9A), Rgb(0xFFDD3C), Rgb(0x2FE0E8), Rgb(0xA873FF)};

void AddGround(MeshBuilder& mesh, float length) {
    mesh.Append(Band(-kHalfWidth, kHalfWidth, 0, length, 4, {kAsphalt, Rgb(0x686EAE)}));
    for (int lane = 1; lane < kLaneCount; ++lane) {
        // Half a lane back from a lane's centre is its border: lane 1 gives the line between lanes
        // 0 and 1, so there is one line fewer than lanes.
        const float x = LaneX(lane - 0.5f);
        mesh.Append(Row(Band(x - 0.045f, x + 0.045f, 0.012f, 1.6f, 2, {kMarking}), length - 1.5f, 4));
    }
    // The outer sides of the kerb and of the rail face away from the track, and are left out.
    MeshBuilder edge =
        Sweep({{kHalfWidth, 0}, {kHalfWidth, 0.18f}, {kOuterHalfWidth, 0.18f}}, length, 4, {kGranite, kMarking});
    edge.Append(Row(Block({0.12f, 0.5f, 0.12f}, kInk, {kHalfWidth + 0.3f, 0.18f, 0}), length, 4));
    const float x = kHalfWidth + 0.3f;
    // The rail starts at 0.62, below the post tops at 0.18 + 0.5 = 0.68, so no gap shows. Its glow
    // is set last and leaves kerb and posts as they are.
    edge.Slot(1).Glow(1).Append(Sweep({{x - 0.1f, 0.62f}, {x - 0.1f, 0.8f}, {x + 0.1f, 0.8f}}, length, 4, {kWhite}));
    mesh.Append(BothSides(edge));
}

void AddSight(Plot& plot, int variant) {
    // clang-format off
    switch (variant) {
        // The gate's wings reach from 9.5 to 20.5 m out, so the ground round x = 16 is taken
        // before shops and towers are scattered.
        case 0: plot.Reserve(16, 10, 4);
                return plot.Span(PalaceGate(), 10, 8, 3);
        case 1: case 6: plot.Span(FestivalLights(), 4, 6, 0.3f);
                return plot.Span(FestivalLights(), 14, 6, 0.3f);
        case 2: case 7: return plot.Scatter(Hanok(), {.count = 3, .nearest = 10.5f, .farthest = 12, .radius = 3.8f, .turn = 40});
        case 3: return plot.PlaceBeside(Bus(Rgb(0x3D8BF2)), {.x = 8.2f, .radius = 2.4f});
        case 8: return plot.PlaceBeside(Bus(Rgb(0x4CC26B)), {.x = 8.2f, .radius = 2.4f});
        // Serves every variant not listed above, such as 4, 5 and 9. kColorCount must not exceed
        // the four entries of kBlocks.
        default: return plot.PlaceBeside(NameSign(Lerp(kBlocks[variant % kColorCount], kWhite, 0.3f)), {.x = 7.2f, .radius = 0.6f, .yaw = 15});
    }
    // clang-format on
}

void AddScenery(MeshBuilder& mesh, RandomStream& random, int variant) {
    Plot plot(mesh, random,
              {.section = {{kOuterHalfWidth, 0}, {9, 0}, {20, 0}, {45, 0}, {100, 0}},
               .color = kPavement,
               .otherColor = Rgb(0x8F89BC),
               .shadow = Rgb(0x7772AB)});
    mesh.Append(BothSides(MeshBuilder().Append(StreetLamp(), {{6.1f, 0, 1}})));
    // The lamps went straight into the mesh, so the plot has to be told of their spot before
    // anything is scattered.
    plot.Reserve(6.1f, 1, 0.5f);
    AddSight(plot, variant);
    for (int i = 0; i < 2; ++i) {
        // Makes two shop models, each with a count of two. A shop has its fronts only on two
        // sides, so it is mirrored for the other side of the track and not turned. Each model also
        // draws from `random`, so a change of order here alters what follows.
        plot.Scatter(Shop(random), {.count = 2,
                                    .nearest = 11,
                                    .farthest = 12.5f,
                                    .radius = 3.1f,
                                    .largest = 1.05f,
                                    .turn = 0,
                                    .mirrored = true});
    }
    // Far out and mostly behind the shops, the towers' shadows would hardly show.
    for (int count : {2, 1}) {
        plot.Scatter(GlassTower(random.Range(11, 19), random, 2.5f, Flanks::Left), {.count = count,
                                                                                    .nearest = 18,
                                                                                    .farthest = 28,
                                                                                    .radius = 3.6f,
                                                                                    .turn = 0,
                                                                                    .shadows = false,
                                                                                    .mirrored = true});
    }
    plot.Scatter(Ginkgo(variant),
                 {.count = 3, .nearest = 7, .farthest = 8, .radius = 1.2f, .smallest = 0.65f, .largest = 0.85f});
}

void AddCity(SceneObject& holder) {
    const auto tower = [](RandomStream& random, int) {
        const Color walls = Lerp(Rgb(0x4B4AA5), Rgb(0x6B58B8), random.Value());
        const Vec3 size{random.Range(7, 11), random.Range(11, 25), 6};
        return Highrise(size, walls, Lerp(walls, kWhite, 0.12f), {kLamplight}, random, 3.2f, Flanks::None);
    };
    AddSkyline(holder, HorizonRing(84, kSkylineNear, tower), 0.2f, 14);
    MeshBuilder hills = HorizonRing(18, kSkylineFar, [](RandomStream& random, int index) {
        return Peak(75, random.Range(30, 42), Rgb(0x6F5CBB), Rgb(0x6F5CBB), index);
    });
    AddSkyline(holder, hills, 0.45f, 24);
    AddSkyline(holder, MeshBuilder().Append(HillTower(), OnHorizon(6, 225, 6, 5.1f)), 0.12f, 20);
    AddSkyline(holder, MeshBuilder().Append(SkyDisc(8, Rgb(0xFFF3CF), Rgb(0xE3A9D6)), OnHorizon(-9, 330, 56)), 0, 0);
}

void AddConfetti(SceneObject& holder) {
    // The system already belongs to `holder`; it has to be held by reference for the settings
    // below to reach it.
    ParticleSystem& lights = AddDrift(holder, 55, {0, -0.9f, 0});
    lights.look = ParticleSystem::Look::Confetti;
    lights.size = {0.12f, 0.2f};
    lights.spin = {120, 320};
    lights.palette = {Rgb(0xFF9AD0), Rgb(0x8FEFFF), kLamplight, Rgb(0xC6FF8F)};
}

void AddIsland(MeshBuilder& mesh) {
    // The fixed seed gives the island the same towers each time.
    RandomStream random(4);
    mesh.Append(Island(Rgb(0xB3ACD9), kGranite, Rgb(0x8C6FD0), Rgb(0x54459F)));
    mesh.Append(Path({{0, -2.75f}, {0, -1.5f}, {0, -0.4f}, {0.1f, 0.6f}}, 1.05f, kAsphalt, Rgb(0x6E74B2)));
    mesh.Append(HillTower(), {{0.3f, 0, 1.2f}, kZero, {0.27f, 0.35f, 0.27f}});
    // The gateway's 11 m opening shrinks to 11 * 0.095 = 1.045, about the width of the path that
    // runs through it.
    mesh.Append(PalaceGate(), OnIsland(0, -0.9f, 0.095f));
    // Here x and y are the place on the island and z is the tower's height before scaling: 19 *
    // 0.115 comes to about 2.2.
    for (Vec3 tower : {Vec3{-1.5f, 1.3f, 19}, {-2.15f, 0.5f, 13}, {1.85f, 1.1f, 16}, {2.2f, 0.2f, 10}}) {
        mesh.Append(GlassTower(tower.z, random), OnIsland(tower.x, tower.y, 0.115f, 20));
    }
    mesh.Append(Bus(Rgb(0x3D8BF2)), OnIsland(0.22f, -2, 0.15f));
    mesh.Append(NameSign(kBlocks[0]), OnIsland(1.2f, -1.8f, 0.15f));
    for (Vec2 tree : {Vec2{-1.1f, -2}, {-1.9f, -1.5f}, {1.95f, -1.45f}})
        mesh.Append(Ginkgo(), OnIsland(tree.x, tree.y, 0.15f));
}

}  // namespace

ChapterLook SeoulLook() {
    // Members must stay in the order in which ChapterLook declares them, as C++ asks of designated
    // initializers. Each mood's first colour comes from kBlocks, which the name signs use too.
    return {
        .moods = {{{kBlocks[0], Rgb(0x3B2F9A), Rgb(0xF07FB0), Rgb(0xF7A9B4)},
                   {kBlocks[1], Rgb(0x3A3A9E), Rgb(0xF59A8C), Rgb(0xFBC29A)},
                   {kBlocks[2], Rgb(0x23348F), Rgb(0x9C8CE8), Rgb(0xD3ABE6)},
                   {kBlocks[3], Rgb(0x2F2385), Rgb(0xC873D8), Rgb(0xE79CCF)}}},
        .fever = Rgb(0x8CFF5A),
        .bend = {{0, 12}, {35, 4}, {-10, -16}, {-35, 6}, {15, 14}},
        .horizonDrop = 24,
        .light = {.toSun = {-0.5f, 0.7f, -0.55f}, .sun = {1.06f, 0.98f, 0.98f}, .shade = {0.58f, 0.56f, 0.88f}},
        .surface = Rgb(0x8084C4),
        .trim = Rgb(0x6FE6FF),
        .pit = Rgb(0x2C2C6B),
        .shadow = Rgb(0x171548, 0.35f),
        .ground = AddGround,
        .scenery = AddScenery,
        .skyline = AddCity,
        .air = AddConfetti,
        .island = AddIsland,
    };
}
