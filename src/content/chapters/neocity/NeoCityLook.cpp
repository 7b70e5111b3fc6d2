/*
 * Builds the look of a neon city at night and returns it as one table of colours, numbers and
 * callbacks. The ground and scenery callbacks write into a mesh, while motion, skyline and air
 * hang objects on a scene object. A variant number picks the sight and the neon colours and
 * decides whether arcs turn about a hoop, so AddSight and AddMotion must agree on it through
 * HasRing and kRingCenter. Towers draw from the random stream they are handed, so the order of
 * calls decides how each one turns out.
 */
#include "content/chapters/neocity/NeoCityLook.h"

#include "content/chapters/neocity/NeoCityModels.h"
#include "content/models/scenery/Scenery.h"

using namespace neocity;
using namespace palette;
using namespace scenery;
using namespace track;

namespace {

// Half a metre below the floors of the pits, so that the street never shares a plane with them.
constexpr float kStreetLevel = -kPitDepth - 0.5f;
constexpr float kRingRadius = 7.6f;
// The hub of the turning arcs. AddSight takes the fixed hoop's y and z from here too, so that both
// move together.
constexpr Vec3 kRingCenter{0, 2.6f, 10};
constexpr Color kGlass = Rgb(0x1C1B52), kGridLine = Rgb(0x3F7FE0);

/// Panes between glowing lines, which mark the lanes. They brighten towards the kerbs, as if those were mirrored.
MeshBuilder GlassGrid(float length) {
    // `kLine` is half the width of a line along the track: each pane stops 0.03 short of its
    // lane's edge, and the line fills the 0.06 between two panes, so nothing overlaps.
    constexpr float kLine = 0.03f, kPane = 2;
    // Squaring keeps the middle dark: the blend is 0 at the centre, 0.25 half way out and 1 at the
    // kerbs.
    const auto sheen = [](float x) { return Lerp(kGlass, Rgb(0x3A2C8C), x * x / (kHalfWidth * kHalfWidth)); };
    MeshBuilder course;
    course.Glow(1);
    for (int lane = 0; lane < kLaneCount; ++lane) {
        const bool last = lane == kLaneCount - 1;
        const float left = lane == 0 ? -kHalfWidth : LaneX(lane - 0.5f) + kLine;
        const float right = last ? kHalfWidth : LaneX(lane + 0.5f) - kLine;
        // The line across takes the first 0.09 m of each 2 m course, and the panes and the lines
        // along the track start where it ends.
        const float near = 3 * kLine;
        course.Fade({left, 0, near}, {left, 0, kPane}, {right, 0, kPane}, {right, 0, near}, sheen(left), sheen(right));
        if (!last) course.Append(Band(right, right + 2 * kLine, 0, kPane - near, kPane, {kGridLine}), {{0, 0, near}});
    }
    // One line across all lanes, where the lines along them begin.
    course.Append(Band(-kHalfWidth, kHalfWidth, 0, 3 * kLine, kPane, {kGridLine}));
    return MeshBuilder().Append(Row(course, length, kPane), {{0, 0, -kPane / 2}});
}

void AddGround(MeshBuilder& mesh, float length) {
    mesh.Append(GlassGrid(length));
    // Built for the right side only and mirrored at the end, so kRight below means away from the
    // track.
    MeshBuilder edge = Sweep({{kHalfWidth + 0.25f, 0.3f}, {kOuterHalfWidth, 0.3f}, {kOuterHalfWidth, -1}}, length, 2,
                             {kHull, Rgb(0x46409E)});
    MeshBuilder post = Block({0.1f, 0.7f, 0.1f}, kCyan, {kOuterHalfWidth - 0.1f, 0.3f, 0});
    post.DropFacing(kUp).DropFacing(kRight).DropFacing(kForward);  // what never faces the track
    edge.Glow(1).Append(Row(post, length, 4));
    edge.Slot(1).Append(
        Sweep({{kHalfWidth, 0}, {kHalfWidth + 0.06f, 0.3f}, {kHalfWidth + 0.25f, 0.3f}}, length, 2, {kWhite}));
    mesh.Append(BothSides(edge));
}

// True for 1, 4 and 7, the variants for which AddSight puts a hoop at kRingCenter. If the two
// disagreed, arcs would turn about nothing.
bool HasRing(int variant) {
    return variant % 3 == 1;
}

/// Raised from the street to the height of the track.
MeshBuilder Aloft(const MeshBuilder& model) {
    // The plot's ground lies at kStreetLevel, so this brings a model's y = 0 level with the track,
    // and stems and masts that reach below 0 run down towards the street.
    return MeshBuilder().Append(model, {{0, -kStreetLevel, 0}});
}

void AddSight(Plot& plot, int variant) {
    const auto hoop = [&](int neon, float z) {
        plot.Span(MeshBuilder().Append(Ring(kRingRadius, Neon(neon)), {{0, kRingCenter.y, 0}}), z, kRingRadius, 1.5f);
    };
    // clang-format off
    switch (variant) {
        case 0: return plot.PlaceBeside(Spire(), {.x = 11, .radius = 3.8f, .shadow = false});
        // Variant 1 has three hoops, at z = 3, 10 and 17: two magenta ones from here, and the
        // middle one, which the arcs turn about, through the fall-through.
        case 1: hoop(1, 3);
                hoop(1, 17);
                [[fallthrough]];
        // Halving gives each variant its own neon: 1 / 2 = 0 is cyan, 4 / 2 = 2 ultraviolet and 7
        // / 2 = 3 amber.
        case 4: case 7: return hoop(variant / 2, kRingCenter.z);
        case 2: case 8: return plot.PlaceBeside(Aloft(Pad(4.2f, kCyan).Append(SkyGarden())), {.x = 10, .radius = 4.2f, .shadow = false});
        case 5: return plot.PlaceBeside(Aloft(Pad(3, kMagenta).Append(RobotStatue())), {.x = 9, .radius = 3.2f, .yaw = 20, .shadow = false});
        // Variants 3, 6 and 9 arrive here and ask for boards 1, 2 and 3, the last of which wraps
        // round to sign 0.
        default: return plot.PlaceBeside(Aloft(Billboard(variant / 3)), {.x = 7.4f, .radius = 1.6f, .yaw = 15, .shadow = false});
    }
    // clang-format on
}

void AddScenery(MeshBuilder& mesh, RandomStream& random, int variant) {
    Plot plot(mesh, random,
              // The street begins at the track's edge: under the track it would only be drawn to be hidden, for
              // the track and the pits' floors cover it.
              {.section = {{kOuterHalfWidth, kStreetLevel}, {20, kStreetLevel}, {100, kStreetLevel}},
               .color = Rgb(0x2A1A66),
               .otherColor = Rgb(0x331E75)});
    AddSight(plot, variant);
    const auto raise = [&](const MeshBuilder& tower, int count, float nearest, float farthest) {
        // Both copies share one mesh, so they have the same windows. The turn stays 0 because a
        // tower built with `FrontAndLeft` has no back or right wall to show.
        plot.Scatter(tower, {.count = count,
                             .nearest = nearest,
                             .farthest = farthest,
                             .radius = 3.3f,
                             .smallest = 0.9f,
                             .largest = 1.1f,
                             .turn = 0,
                             .shadows = false,
                             .mirrored = true});
    };
    // Mirrored on the left, so that the towers' fronts and left sides, which alone are dressed, face the track.
    constexpr float kTowerFloor = 2.2f;  // taller storeys than the island's towers: fewer strips of windows
    // The lowest towers stand nearest and the tallest start 19 m out. Three neighbouring indices
    // into four neons give three different colours. NeonTower also draws its windows from
    // `random`, so reordering these calls or changing the floors alters whatever is drawn
    // afterwards.
    raise(NeonTower(random.Range(13, 19), Neon(variant), random, Sides::FrontAndLeft, kTowerFloor), 2, 11.5f, 14);
    raise(DrumTower(random.Range(14, 21), Neon(variant + 1)), 2, 12, 20);
    raise(NeonTower(random.Range(22, 27), Neon(variant + 2), random, Sides::FrontAndLeft, kTowerFloor), 2, 19, 27);
}

void AddMotion(SceneObject& slice, int variant) {
    // Built on the first call and shared by the slices after it. The radius of 8.9 clears the
    // hoop's outer tube, which runs at 7.95.
    static const MeshPtr arcs = RingArcs(kRingRadius + 1.3f, kAmber).Build();
    if (HasRing(variant)) AddWheel(slice, arcs, {kRingCenter}, variant % 2 ? 45 : -45);
}

MeshBuilder Stars() {
    // Each star is only a few pixels across but costs as much to set up as a large face: fewer, slightly larger ones.
    return HorizonRing(150, 350, [](RandomStream& random, int) {
        const float size = random.Range(0.9f, 1.8f);
        // Turned by 45 degrees, the square stands on one corner.
        return MeshBuilder().Glow(1).Append(Panel(Vec2(size), Rgb(0xDDE3FF)),
                                            {{0, random.Range(35, 150), 0}, {0, 0, 45}});
    });
}

void AddNight(SceneObject& holder) {
    // So far out, a strip of windows on every floor would be a speck each: the skyline's towers have taller floors, and
    // its drum towers half as many bands.
    constexpr float kSkylineFloor = 3, kSkylineBands = 4.4f;
    // Every third tower is a drum. The scale of 1.7 is applied last, so heights of 8 to 16 become
    // 13.6 to 27.2 m, and floors of 3 m become 5.1 m.
    MeshBuilder city = HorizonRing(64, kSkylineNear, [](RandomStream& random, int index) {
        const float height = random.Range(8, 16);
        const MeshBuilder tower = index % 3 == 2 ? DrumTower(height, Neon(index), kSkylineBands)
                                                 : NeonTower(height, Neon(index), random, Sides::All, kSkylineFloor);
        return MeshBuilder().Append(tower, {.scale = Vec3(1.7f)});
    });
    AddSkyline(holder, city.Append(Spire(), OnHorizon(-3, 200, 0, 2)), 0.3f, 16);
    AddSkyline(holder, Stars().Append(RingedPlanet(), OnHorizon(7, 320, 52, 16)), 0, 0);
}

void AddTraffic(SceneObject& holder) {
    static const MeshPtr eastbound = HoverCar(kMagenta).Build();
    // HoverCar points towards +x, so this mesh is mirrored to go with the negative speed below.
    // Without that the car would fly tail first.
    static const MeshPtr westbound = MeshBuilder().Append(HoverCar(kAmber), kMirrored).Build();
    AddFlight(holder, eastbound, 0.8f, 9).size = {1.7f, 2.1f};
    AddFlight(holder, westbound, 0.7f, -9).size = {1.7f, 2.1f};

    // With neither spread nor flutter the streaks run parallel and straight along kBack.
    ParticleSystem& streaks = AddDrift(holder, 34, kZero);
    streaks.look = ParticleSystem::Look::Streak;
    streaks.direction = kBack;
    streaks.spread = 0;
    streaks.speed = {10, 18};
    streaks.stretch = 0.16f;
    streaks.flutter = 0;
    streaks.size = {0.04f, 0.07f};
    streaks.palette = {kCyan, kMagenta, kUltraviolet};
}

void AddIsland(MeshBuilder& mesh) {
    // A fixed seed, so the island looks the same each time. The towers below draw from it in turn,
    // and one inserted before them would change their steps and windows.
    RandomStream random(3);
    mesh.Append(Island(Rgb(0x4F48B8), kCyan, Rgb(0x8A4FD9), Rgb(0x2A1F70)));
    const std::vector<Vec2> road{{0.2f, -2.75f}, {0.1f, -1.6f}, {-0.1f, -0.6f}, {0, 0.5f}};
    // The narrower glass leaves a magenta rim showing, and its lift of 0.01 keeps the two surfaces
    // from flickering through each other. Glow holds for later calls until it is set back to 0.
    mesh.Glow(1)
        .Append(Path(road, 1, kMagenta, kMagenta))
        .Append(Path(road, 0.85f, kGlass, kGridLine), {kUp * 0.01f})
        .Glow(0);
    // The hoop stands across the road. Scaled to a radius of 0.7 with its centre at 0.4, it dips
    // below y = 0 at the bottom.
    mesh.Append(Spire(), OnIsland(0, 1.1f, 0.135f)).Append(Ring(5, kCyan), {{0.05f, 0.4f, -1.2f}, kZero, Vec3(0.14f)});
    mesh.Append(NeonTower(15, kMagenta, random), OnIsland(-1.2f, 1.2f, 0.16f, 20))
        .Append(NeonTower(9, kCyan, random), OnIsland(-1.95f, 0.1f, 0.16f, 20))
        .Append(NeonTower(13, kAmber, random), OnIsland(1.25f, 1.1f, 0.16f, -20))
        .Append(DrumTower(10, kMagenta), OnIsland(2.05f, 0.1f, 0.16f));
    mesh.Append(RobotStatue(), OnIsland(-1.45f, -1.5f, 0.15f, -20));
    mesh.Append(SkyGarden(), OnIsland(1.55f, -1.35f, 0.16f));
    mesh.Append(HoverCar(kMagenta), {{1.2f, 1.7f, -0.6f}, {0, 15, 5}, Vec3(0.7f)});
}

}  // namespace

ChapterLook NeoCityLook() {
    // Designated initialisers must keep the order in which ChapterLook declares its fields.
    return {
        .moods = {{{Rgb(0xFF3D8B), Rgb(0x0D0A38), Rgb(0x521A80), Rgb(0x8A2C96)},
                   {Rgb(0xBEEB24), Rgb(0x0C0E3A), Rgb(0x45237F), Rgb(0x7D3A94)},
                   {Rgb(0x22DDE8), Rgb(0x060F3A), Rgb(0x1D3590), Rgb(0x2F58B5)},
                   {Rgb(0x8C5CFF), Rgb(0x0B0835), Rgb(0x361C8F), Rgb(0x5A35BA)}}},
        .fever = Rgb(0xFF8A24),
        .bend = {{0, 24}, {42, 6}, {8, -26}, {-44, 10}, {-15, 20}},
        .horizonDrop = 26,
        .light = {.sun = {1.02f, 1.02f, 1.06f}, .shade = {0.62f, 0.58f, 0.92f}},
        .surface = Rgb(0x4A45A8),
        .trim = kCyan,
        .pit = Rgb(0xB02FA8),
        .shadow = Rgb(0x02021A, 0.45f),
        .ground = AddGround,
        .scenery = AddScenery,
        .motion = AddMotion,
        .skyline = AddNight,
        .air = AddTraffic,
        .island = AddIsland,
    };
}
