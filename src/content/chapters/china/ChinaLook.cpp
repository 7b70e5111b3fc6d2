/*
 * Supplies the look of the China chapter: a paved track on top of a wall, with a valley of karst
 * and bamboo below. ChinaLook returns the record of colours, light and functions, in the same form
 * as ArcticLook does. Most models come from ChinaModels, but the light version of the karst for
 * the horizon and the small wall of the island are built here. Paving and island use fixed seeds,
 * while the scenery draws from the stream it is given.
 */
#include "content/chapters/china/ChinaLook.h"

#include "content/chapters/china/ChinaModels.h"
#include "content/models/scenery/Scenery.h"

using namespace china;
using namespace palette;
using namespace scenery;
using namespace track;

namespace {

constexpr float kValley = -2.4f;  // the land lies this far below the top of the wall
constexpr Color kGrass = Rgb(0x7CC785);

void AddFlagstones(MeshBuilder& mesh, float length) {
    constexpr float kWidth = 2 * kHalfWidth / 4, kCourse = 2;  // few and large: each joint costs drawing time
    RandomStream random(1);
    for (int course = 0; course * kCourse < length; ++course) {
        // Odd courses start half a stone further left, so the joints are staggered, and the
        // clamping below trims what sticks out. A stone is a quarter of the track's width: even
        // courses hold four whole stones, odd ones three whole and a half at each end.
        for (float x = -kHalfWidth - course % 2 * kWidth / 2; x < kHalfWidth; x += kWidth) {
            const Color stone = Lerp(Rgb(0xF0E9DB), Rgb(0xDAD9D2), random.Value());
            mesh.Append(Band(std::max(x, -kHalfWidth), std::min(x + kWidth, kHalfWidth), 0, kCourse, kCourse, {stone}),
                        {{0, 0, course * kCourse}});
        }
    }
}

void AddGround(MeshBuilder& mesh, float length) {
    AddFlagstones(mesh, length);
    MeshBuilder edge =
        Sweep({{kHalfWidth, 0}, {kHalfWidth, 0.5f}, {kOuterHalfWidth, 0.5f}}, length, 2, {kDarkStone, Rgb(0xBDC0C2)});
    // The parapet blocks stand along the middle of the raised edge, one every 2 m.
    const float middle = (kHalfWidth + kOuterHalfWidth) / 2;
    edge.Append(Row(Block({0.7f, 0.55f, 1.1f}, kStone, {middle, 0.5f, 0}), length, 2));
    // The glowing line lies 3 cm inside the face of the edge, so the two surfaces do not coincide.
    edge.Slot(1).Glow(0.3f).Append(
        Sweep({{kHalfWidth - 0.03f, 0.2f}, {kHalfWidth - 0.03f, 0.36f}}, length, 2, {kWhite}));
    mesh.Append(BothSides(edge));
}

// Maps variants 0 to 9 to five sights, some of them shared: 4 gives the panda, as 1 and 8 do.
// Other numbers add none.
void AddSight(Plot& plot, int variant) {
    // clang-format off
    switch (variant) {
        case 0: case 5: return plot.Span(Watchtower(), 10, 7, 3);
        case 1: case 4: case 8: return plot.PlaceBeside(PandaOnRock(), {.x = 8.2f, .radius = 2.4f, .yaw = 25});
        case 2: case 7: plot.Span(LanternString(), 6, 5.6f, 0.3f);
                return plot.Span(LanternString(), 14, 5.6f, 0.3f);
        case 3: case 9: return plot.PlaceBeside(Pavilion(), {.x = 9.6f, .radius = 3.4f, .yaw = 20});
        case 6: return plot.PlaceBeside(GoldenPagoda(), {.x = 11, .radius = 4, .yaw = 25});
    }
    // clang-format on
}

void AddScenery(MeshBuilder& mesh, RandomStream& random, int variant) {
    // The land starts at the foot of the wall, climbs past the level of the track between 20 and
    // 30 m out, and is back at 0 by 100.
    Plot plot(mesh, random,
              {.section = {{kOuterHalfWidth, kValley}, {13, kValley}, {20, -1.2f}, {30, 1}, {45, 2}, {100, 0}},
               .color = kGrass,
               .otherColor = Rgb(0x68BA80),
               .shadow = Rgb(0x52A37C)});
    // The outer face drops from 0.5 to the valley floor, 2.9 m in all, and leans out by 0.4 on the
    // way. Its foot has to follow kValley, or a gap opens between wall and land.
    MeshBuilder wall =
        Sweep({{kOuterHalfWidth, 0.5f}, {kOuterHalfWidth + 0.4f, kValley}}, kSliceLength, 4, {kDarkStone, kStone});
    mesh.Append(BothSides(wall.Append(LanternPost(), {{kOuterHalfWidth + 0.15f, -0.3f, 2}})));
    AddSight(plot, variant);
    plot.Scatter(Karst(3.2f, 15, variant),
                 {.count = 3, .nearest = 15, .farthest = 32, .radius = 3.4f, .smallest = 0.7f, .largest = 1.3f});
    // Bamboo draws its shape from the stream, so two rounds give two different clumps, each placed
    // three times.
    for (int i = 0; i < 2; ++i)
        plot.Scatter(Bamboo(random), {.count = 3, .nearest = 7.6f, .farthest = 15, .radius = 1.2f});
    const MeshBuilder bush = MeshBuilder().Append(Clump(Rgb(0x2F9E6E), Rgb(0x6CCB7A), variant), {{0, 0.5f, 0}});
    plot.Scatter(bush, {.count = 3, .nearest = 8, .farthest = 26, .smallest = 1.2f, .largest = 2.3f});
}

/// A karst pillar as the far ranges need it: its outline and its green top, in a third of the faces.
MeshBuilder FarKarst(float height, int seed) {
    MeshBuilder karst;
    // Modelled at a height of 1 and stretched at the end: a height of 36 scales it by 10.8 across
    // and 36 upwards.
    karst.Lathe({{1.25f, -0.05f}, {0.8f, 0.45f}, {0.55f, 0.85f}, {0, 1}}, Rgb(0x9DB5B2), {}, 5);
    karst.DropFacing(kDown).Roughen(0.06f, seed);
    // Faces that point upwards turn green and the rest stay rock; the multiplication then tints
    // both blue-green, as distance would. The paint goes on before the stretch, so the 0.6 is
    // tested against the unstretched shape.
    karst.Paint([](Vec3, Vec3 normal, Color rock) {
        return (normal.y > 0.6f ? Lerp(Rgb(0x3C9E78), kMoss, normal.y) : rock) * Rgb(0x8FD0CF);
    });
    return MeshBuilder().Append(karst,
                                {.rotation = {0, 53.0f * seed, 0}, .scale = {height * 0.3f, height, height * 0.3f}});
}

void AddPeaks(SceneObject& holder) {
    const auto range = [](int count, float distance, float least, float most) {
        return HorizonRing(count, distance,
                           [=](RandomStream& random, int index) { return FarKarst(random.Range(least, most), index); });
    };
    AddSkyline(holder, range(50, kSkylineNear, 17, 36), 0.3f, 20);
    AddSkyline(holder, range(38, 255, 36, 66), 0.6f, 36);
    AddSkyline(
        holder,
        HorizonRing(
            20, 212,
            [](RandomStream& random, int index) {
                // Each cloud floats at a random height between 22 and 44, and is drawn out five
                // times sideways but only 2.6 times upwards, which makes a long, low bank.
                return MeshBuilder().Append(Cloud(kWhite, index), {{0, random.Range(22, 44), 0}, kZero, {5, 2.6f, 2}});
            }),
        0.3f, 0);
}

void AddLeaves(SceneObject& holder) {
    // The drift is 1.2 sideways for 1.1 down, so the leaves cross the view at a slant of almost 45
    // degrees.
    ParticleSystem& leaves = AddDrift(holder, 34, {-1.2f, -1.1f, 0});
    leaves.look = ParticleSystem::Look::Leaf;
    leaves.size = {0.24f, 0.38f};
    leaves.spin = {80, 220};
    leaves.palette = {Rgb(0x5FC25A), Rgb(0xA5DB5E), Rgb(0x3FAE5E)};
}

/// A stretch of the wall in small, through (x, z) points.
MeshBuilder SmallWall(const std::vector<Vec2>& points) {
    MeshBuilder wall;
    // Each stretch joins a point to the one before it, so three points give two stretches, and
    // fewer than two give an empty mesh.
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 step = points[i] - points[i - 1];
        const float length = glm::length(step);
        // 0.1 longer than the step and centred on it, so it runs 0.05 past both points and closes
        // the joint where the wall bends.
        MeshBuilder stretch = Block({0.42f, 0.4f, length + 0.1f}, kStone, {0, 0, length / 2});
        stretch.Append(BothSides(Row(Block({0.07f, 0.1f, 0.11f}, kDarkStone, {0.18f, 0.4f, 0}), length, 0.22f)));
        // A stretch is built along z, so its yaw is measured from there, with x as the first
        // argument of atan2. The step (1.1, 0.5) turns it by about 66 degrees.
        wall.Append(stretch, OnIsland(points[i - 1].x, points[i - 1].y, 1, std::atan2(step.x, step.y) * kRadToDeg));
    }
    return wall;
}

void AddIsland(MeshBuilder& mesh) {
    RandomStream random(2);
    mesh.Append(Island(kGrass, kMoss, Rgb(0x9DB5B2), Rgb(0x4E8C9C)));
    // The karst is made at island size from the start, while the pagoda and the panda are scaled
    // down from full size.
    mesh.Append(Karst(0.8f, 3.3f, 1), OnIsland(-0.7f, 1.5f)).Append(Karst(0.65f, 2.5f, 2), OnIsland(0.6f, 1.8f));
    mesh.Append(Karst(0.5f, 1.8f, 3), OnIsland(-1.8f, 1));
    // The two walls leave x -0.6 to 0.6 open, and the watchtower stands in that gap at the end of
    // the path.
    mesh.Append(SmallWall({{-2.6f, -0.4f}, {-1.5f, 0.1f}, {-0.6f, -0.2f}}))
        .Append(SmallWall({{0.6f, -0.2f}, {1.6f, -0.5f}, {2.6f, 0}}));
    mesh.Append(Watchtower(), {{0, 0, -0.2f}, kZero, Vec3(0.09f)});
    mesh.Append(Path({{0.6f, -2.65f}, {0.4f, -1.7f}, {0, -1}, {0, 0}}, 0.7f, Rgb(0xF0E9DB), Rgb(0xDAD9D2)));
    mesh.Append(GoldenPagoda(), OnIsland(1.7f, 0.8f, 0.15f, 20));
    mesh.Append(Panda(), OnIsland(-0.9f, -1.6f, 0.42f, -15)).Append(LanternPost(), OnIsland(1.15f, -1.9f, 0.24f));
    // Scaled less in height than across, 0.18 against 0.26, so the clumps stay short without their
    // stems getting too thin.
    for (Vec2 at : {Vec2{-1.9f, -1.2f}, {2, -1.2f}})
        mesh.Append(Bamboo(random), {{at.x, 0, at.y}, kZero, {0.26f, 0.18f, 0.26f}});
}

}  // namespace

ChapterLook ChinaLook() {
    // Unlike ArcticLook, this also sets bends, fog, light and track colours. The surface repeats
    // the lighter flagstone shade, 0xF0E9DB, so a change to one calls for the other.
    return {
        .moods = {{{Rgb(0xF23D3D), Rgb(0x3FAFB4), Rgb(0xD8EBCB), Rgb(0xEDF1DA)},
                   {Rgb(0xFFC629), Rgb(0x4DB8A8), Rgb(0xE4F0BE), Rgb(0xF3F4D2)},
                   {Rgb(0x12C48B), Rgb(0x2BAE9F), Rgb(0xB4EBD2), Rgb(0xD9F5E4)},
                   {Rgb(0x3E63F0), Rgb(0x379FC4), Rgb(0xB6E6E2), Rgb(0xD8F1EE)}}},
        .bend = {{25, 16}, {-30, -22}, {-15, 20}, {35, -18}, {-25, 8}},
        .fogStart = 32,
        .horizonDrop = 20,
        .light = {.sun = {1.03f, 1.02f, 0.98f}, .shade = {0.6f, 0.69f, 0.92f}},
        .surface = Rgb(0xF0E9DB),
        .trim = Rgb(0xDB3A34),
        .pit = Rgb(0x5B7F8C),
        .shadow = Rgb(0x2F5675, 0.28f),
        .ground = AddGround,
        .scenery = AddScenery,
        .skyline = AddPeaks,
        .air = AddLeaves,
        .island = AddIsland,
    };
}
