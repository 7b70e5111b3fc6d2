/*
 * Lays out a coast of whitewashed walls, islets and open water, and returns it as a table of
 * colours, numbers and callbacks. A variant number decides what a slice holds. AddScenery puts the
 * still parts into the mesh and AddMotion adds the turning ones as objects, so both take their
 * choices and positions from the same small helpers, and the two halves of a windmill meet. Meshes
 * for moving things are built on first use and then shared.
 */
#include "content/chapters/sea/SeaLook.h"

#include "content/chapters/sea/SeaModels.h"
#include "content/models/scenery/Scenery.h"
#include "engine/scene/SceneObject.h"

using namespace palette;
using namespace scenery;
using namespace sea;
using namespace track;

namespace {

constexpr float kSeaLevel = -1.1f;
// With the sea at -1.1 this puts the ground of an islet at y = 0.3, level with the top of the
// track's wall.
constexpr float kIsletHeight = 1.4f;

/// Uneven flags with whitewashed joints, all in one layer. They are large: every edge of a flag costs drawing time, and
/// so each flag has a joint along its lower edge, and another along its left one unless it lies against the wall.
MeshBuilder Flagstones(float length) {
    constexpr int kColumns = 4;
    constexpr float kWidth = 2 * kHalfWidth / kColumns, kJoint = 0.24f;  // metres
    // Rounding to whole courses and then stretching them makes the paving end exactly at `length`:
    // 9 m gives 4 courses of 2.25 m. The minimum of 1 keeps the division below valid for short
    // lengths.
    const int courses = std::max(1, static_cast<int>(std::lround(length / 2.5f)));
    const float course = length / static_cast<float>(courses);
    const auto corner = [&](int column, int row) {
        // Seeding by position lets all flags that meet at a corner work out the same point, so no
        // gaps open between them. Columns run from 0 to 4, so steps of 16 keep the seeds of
        // different rows apart.
        RandomStream jitter(row * 16 + column);
        const Vec2 shift = jitter.InsideUnitCircle() * 0.55f;
        // Corners in the first and last column keep their x, and those in the first and last row
        // their z, so the outline stays a straight rectangle.
        return Vec3(column * kWidth - kHalfWidth + (column % kColumns ? shift.x : 0), 0,
                    row * course + (row % courses ? shift.y : 0));
    };
    RandomStream random(2);
    MeshBuilder paving;
    for (int row = 0; row < courses; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const std::array outer{corner(column, row), corner(column, row + 1), corner(column + 1, row + 1),
                                   corner(column + 1, row)};
            // Corners of the flag: on its lower edge, its right edge and its top edge.
            const Vec3 low = outer[0] + Vec3(column ? kJoint : 0, 0, kJoint);
            // Moves up the slanting right edge until z has risen by `kJoint`: on an edge that
            // rises 2.4 m, that is a tenth of the way. The divisor stays well above 0, since
            // courses of 2.5 m less two shifts of at most 0.55 still leave 1.4.
            const Vec3 right = outer[3] + (outer[2] - outer[3]) * (kJoint / (outer[2].z - outer[3].z));
            const Vec3 top =
                column ? outer[1] + (outer[2] - outer[1]) * (kJoint / (outer[2].x - outer[1].x)) : outer[1];
            paving.Quad(low, top, outer[2], right, Lerp(Rgb(0xFAF3E8), Rgb(0xF0E4DC), random.Value()));
            // The joints reuse the corner points of the flag, so the pieces fit edge to edge
            // without overlapping and need no difference in height.
            paving.Quad(outer[0], low, right, outer[3], kWhite);
            if (column) paving.Quad(outer[0], outer[1], top, low, kWhite);
        }
    }
    return paving;
}

void AddGround(MeshBuilder& mesh, float length) {
    constexpr float kTop = 0.3f, kMiddle = (kHalfWidth + kOuterHalfWidth) / 2;
    mesh.Append(Flagstones(length));
    // Built for the right side and mirrored at the end, so kRight below is the side of the sea.
    MeshBuilder wall = Sweep({{kHalfWidth, 0}, {kHalfWidth, kTop}}, length, 1, {kDomeBlue, kWhitewash});
    // Of the wall, the rail and the posts, what faces the sea or looks ahead along the track is never seen.
    wall.Append(Sweep({{kHalfWidth, kTop}, {kOuterHalfWidth, kTop}}, length, 4, {kWhitewash}));
    // The posts stand on the wall at 0.3 and end at 0.9, within the rail, which spans 0.86 to
    // 0.98.
    wall.Append(
        Row(Block({0.2f, 0.6f, 0.2f}, kWhitewash, {kMiddle, kTop, 0}).DropFacing(kRight, 1).DropFacing(kForward, 1),
            length, 2));
    wall.Slot(1).Glow(0.3f).Append(
        Sweep({{kMiddle - 0.12f, 0.86f}, {kMiddle - 0.12f, 0.98f}, {kMiddle + 0.12f, 0.98f}}, length, 4, {kWhite}));
    mesh.Append(BothSides(wall));
}

/// A slice's sight stands on this side, and its dolphins leap on the other.
float SightSide(int variant) {
    return variant % 2 ? -1 : 1;
}

bool HasWindmill(int variant) {
    // AddSight asks this to set up the mill and AddMotion to add its sails.
    return variant == 2 || variant == 7;
}

bool HasDolphins(int variant) {
    // Leaves out 1, 4 and 7. In variant 4 a second hamlet stands at x = -10.4, where the dolphins
    // would otherwise leap at -9.6.
    return variant % 3 != 1;
}

Placement MillAt(int variant) {
    // Places both the mill in the mesh and the object that carries its sails, so position, turn
    // and scale agree. The y is the top of the islet.
    return {{SightSide(variant) * 10.4f, kSeaLevel + kIsletHeight, 10}, {0, SightSide(variant) * 20, 0}, Vec3(1.15f)};
}

Vec3 DolphinsAt(int variant) {
    // The hub of the dolphins' wheel lies on the water line, which hides half of each turn.
    return {-SightSide(variant) * 9.6f, kSeaLevel, 10};
}

MeshBuilder OnIslet(const MeshBuilder& model, float radius) {
    return Islet(radius, kIsletHeight).Append(model, {{0, kIsletHeight, 0}});
}

MeshBuilder Hamlet(int seed) {
    // The houses take neighbouring seeds, so Hamlet(1) and Hamlet(2) would have one in common.
    MeshBuilder hamlet = CubeHouse(seed);
    hamlet.Append(CubeHouse(seed + 1), OnIsland(1.2f, 2.2f, 1.15f));
    return OnIslet(hamlet.Append(Parasol(kCoral), OnIsland(-1.9f, -2)).Append(FlowerPot(), OnIsland(1.9f, -2, 1.4f)),
                   4);
}

void AddSight(MeshBuilder& mesh, Plot& plot, int variant) {
    const auto stand = [&](const MeshBuilder& model, float x, float radius) {
        plot.Place(model,
                   {.x = SightSide(variant) * x, .radius = radius, .yaw = SightSide(variant) * 20, .shadow = false});
    };
    if (HasWindmill(variant)) {
        // The mill goes straight into the mesh at the placement its sails use, and only the islet
        // goes through the plot. The two meet only while the z in MillAt agrees with where the
        // plot puts the islet. `stand` applies the side itself, hence the absolute x.
        mesh.Append(Windmill(), MillAt(variant));
        return stand(Islet(3.4f, kIsletHeight), std::abs(MillAt(variant).position.x), 4.4f);
    }
    // clang-format off
    switch (variant) {
        // 2 and 7 have returned above, and a variant beyond 9 would get no sight.
        case 0: case 5: return stand(Village(variant), 13.4f, 7.5f);
        case 1: return plot.Span(BellGate(), 10, 6.5f, 1.5f);
        case 3: case 8: return stand(OnIslet(Chapel(), 3.7f), 9.8f, 4.5f);
        case 4: stand(Hamlet(variant), 10.4f, 4.8f);
                return plot.Place(Hamlet(1), {.x = -10.4f, .radius = 4.8f, .shadow = false});
        case 6: return stand(OnIslet(Lighthouse(), 2.6f), 9.4f, 3.4f);
        case 9: return stand(Hamlet(variant), 10.4f, 4.8f);
    }
    // clang-format on
}

void AddScenery(MeshBuilder& mesh, RandomStream& random, int variant) {
    Plot plot(mesh, random,
              {.section = {{kOuterHalfWidth, kSeaLevel},
                           {10, kSeaLevel},
                           {15, kSeaLevel},
                           {22, kSeaLevel},
                           {34, kSeaLevel},
                           {100, kSeaLevel}},
               .color = kLagoon,
               .otherColor = Rgb(0x19ABD9)});
    mesh.Append(Wavelets(44, 7, 30, kSeaLevel, Rgb(0xDDFBFA), random));
    // The plinths rise from the sea to y = 0.9, where the pots stand.
    mesh.Append(BothSides(MeshBuilder()
                              .Append(Block({0.8f, 2, 0.8f}, kWhitewash, {5.1f, kSeaLevel, 0}))
                              .Append(FlowerPot(variant), {{5.1f, 2 + kSeaLevel, 0}})));
    AddSight(mesh, plot, variant);
    // The dolphins come from AddMotion and leave nothing in this mesh, so their place is reserved
    // by hand, before anything is scattered.
    if (HasDolphins(variant)) plot.Reserve(std::abs(DolphinsAt(variant).x), DolphinsAt(variant).z, 4);
    plot.Scatter(Hamlet(variant),
                 {.count = 1, .nearest = 19, .farthest = 26, .radius = 4.8f, .turn = 30, .shadows = false});
    constexpr std::array kSails{kCoral, kSun, kDomeBlue};
    // The warp turns the boat by 60 degrees and heels it by 5 before it is scattered, so the turn
    // given to Scatter comes on top of that.
    plot.Scatter(Sailboat(kSails[variant % kSails.size()]).Warp([](Vec3 point) { return Euler(0, 60, 5) * point; }),
                 {.count = 2, .nearest = 10, .farthest = 26, .radius = 2.6f, .turn = 20, .shadows = false});
    plot.Scatter(Islet(1, 1.1f, variant), {.count = 1, .nearest = 9, .farthest = 20, .radius = 1.8f, .shadows = false});
}

void AddMotion(SceneObject& slice, int variant) {
    static const MeshPtr sails = MillSails().Build();
    // Dolphins ride a wheel whose lower half is under water.
    static const MeshPtr school = [] {
        MeshBuilder wheel;
        for (int i = 0; i < 3; ++i) {
            // Each dolphin rides 3 m from the hub, a third of a turn from the next and 1.6 m to
            // its side, so they surface one after another on separate paths.
            wheel.Append(MeshBuilder().Append(Dolphin(), {{0, 3, 1.6f * (i - 1)}, kZero, Vec3(1.15f)}),
                         {.rotation = {0, 0, 120.0f * i}});
        }
        return wheel.Build();
    }();
    // The child object carries the mill's placement, so the hub is given in the mill's own
    // coordinates and the sails take on its scale of 1.15.
    if (HasWindmill(variant)) AddWheel(slice.AddChild("Windmill", MillAt(variant)), sails, {kMillHub}, 50);
    // Yaws of 25 and 155 degrees mirror each other across the track, to suit the side on which the
    // dolphins are.
    if (HasDolphins(variant)) AddWheel(slice, school, {DolphinsAt(variant), {0, variant % 2 ? 25 : 155, 0}}, 110);
}

void AddIsles(SceneObject& holder) {
    MeshBuilder isles;
    // Bearing, distance and height.
    for (Vec3 at : {Vec3{-14, 230, 23},
                    {15, 280, 20},
                    {60, 230, 26},
                    {110, 250, 22},
                    {165, 220, 27},
                    {-150, 250, 22},
                    {-75, 230, 26}}) {
        // The distance doubles as the headland's number, so the three at 230 get the same one and
        // differ in bearing or size.
        isles.Append(Headland(static_cast<int>(at.y)), OnHorizon(at.x, at.y, 0, at.z));
    }
    AddSkyline(holder, isles, 0.1f, 6);
    const auto cloud = [](RandomStream& random, int index) {
        return MeshBuilder().Append(Cloud(kWhite, index), {{0, random.Range(24, 62), 0}, kZero, {7, 8, 4}});
    };
    AddSkyline(holder, HorizonRing(24, kSkylineFar, cloud), 0.08f, 0);
}

void AddSpray(SceneObject& holder) {
    for (float side : {-1.0f, 1.0f}) {
        auto& spray = holder.AddChild("Spray", {{side * 9, 4, 30}}).Add<ParticleSystem>();
        spray.look = ParticleSystem::Look::Disc;
        spray.shape = ParticleSystem::Shape::Box;
        spray.box = {1.5f, 0.5f, 5};
        // 0.45 on the left and 0.65 on the right, which keeps the two sides out of step.
        spray.duration = 0.55f + 0.1f * side;
        spray.bursts = {{0, 26}};
        spray.speed = {3, 7};
        spray.gravity = kDown * 8.0f;
        spray.lifetime = 1.4f;
        spray.size = {0.1f, 0.26f};
        spray.palette = {kWhite, Rgb(0xCFF7FA)};
    }
    static const MeshPtr gull = Bird(kWhite, Rgb(0x8C9BC4)).Build();
    AddFlight(holder, gull, 1.2f, 3).size = {1.1f, 1.5f};
}

void AddIsland(MeshBuilder& mesh) {
    mesh.Append(Island(kLagoon, Rgb(0x8CEBEB), Rgb(0x2A9BE0), Rgb(0x2F55C4)));
    mesh.Append(Village(0), {{-0.35f, 0, 0.75f}, kZero, {0.26f, 0.26f, 0.24f}});
    // No wheel turns the sails here, so they are part of the mesh. They join the mill before
    // OnIslet lifts it, as kMillHub is measured from the mill's foot.
    mesh.Append(OnIslet(Windmill().Append(MillSails(), {kMillHub}), 2.8f), OnIsland(1.85f, 0, 0.21f, 15));
    mesh.Append(Sailboat(kCoral), OnIsland(-1.6f, -1.45f, 0.19f, 70));
    mesh.Append(Dolphin(), {{0.3f, 0.45f, -1.85f}, {0, 0, -25}, Vec3(0.33f)})
        .Append(Dolphin(), {{1.2f, 0.25f, -1.6f}, {0, 0, -40}, Vec3(0.24f)});
    // Foam ahead of each dolphin, by 0.45 and 0.25 along x, where its downward path meets the
    // water. The height of 0.02 keeps the discs off the plane of the water.
    for (Vec2 splash : {Vec2{0.75f, -1.85f}, {1.45f, -1.6f}})
        mesh.Disc(0.24f, kWhite, {{splash.x, 0.02f, splash.y}}, 7);
}

}  // namespace

ChapterLook SeaLook() {
    // Fields left out, such as the colour of the sun, keep their defaults, and those given must
    // follow the order of their declaration.
    return {
        .moods = {{{Rgb(0xFF4A5A), Rgb(0x1E8FEB), Rgb(0x9FDFF7), Rgb(0x9BE8EE)},
                   {Rgb(0xFFC71F), Rgb(0x16A0E8), Rgb(0xB5F0EE), Rgb(0xA6F0E6)},
                   {Rgb(0x2FCB5F), Rgb(0x0FA8DB), Rgb(0x94EDEB), Rgb(0x8FEBE3)},
                   {Rgb(0x3A4BE0), Rgb(0x2A78E8), Rgb(0x9CD3FA), Rgb(0x93E0F5)}}},
        .bend = {{-15, -14}, {22, 8}, {32, -16}, {-12, 10}, {-34, -8}},
        .fogStart = 50,
        .horizonDrop = 16,
        .light = {.toSun = {0.42f, 0.64f, -0.64f}, .shade = {0.68f, 0.72f, 0.95f}},
        .surface = kWhitewash,
        .trim = kDomeBlue,
        .pit = Rgb(0x1B9BCB),
        .shadow = Rgb(0x2A62B5, 0.28f),
        .ground = AddGround,
        .scenery = AddScenery,
        .motion = AddMotion,
        .skyline = AddIsles,
        .air = AddSpray,
        .island = AddIsland,
    };
}
