/*
 * Builds the models of the neon city, each as a fresh MeshBuilder that the caller places, scales
 * or turns. Lit panels lie a few centimetres in front of darker solids, on the side facing -z, and
 * parts that repeat are built once and then mirrored or turned. Glow is a running setting of the
 * builder, so it is switched on before the lit parts and, in the models that go on to other uses,
 * back to 0 at the end.
 */
#include "content/chapters/neocity/NeoCityModels.h"

#include "content/Palette.h"
#include "content/models/scenery/Scenery.h"

using namespace palette;
using namespace scenery;

namespace neocity {
namespace {

constexpr Color kChrome = Rgb(0xB4B9F0);

/// A level band of light, seen from outside.
MeshBuilder Halo(float radius, float thickness, float height, Color neon, int sides = 10) {
    // `sides` has to match the body inside: 8 for DrumTower, 10 for Spire and Pad. A band with 10
    // sides at radius 2.38 comes in to 2.38 * cos(18°) = 2.26 between its corners, so the drum's
    // own corners at 2.3 would poke through.
    return MeshBuilder()
        .Glow(1)
        .Cylinder(radius, thickness, neon, {{0, height, 0}}, sides)
        .DropFacing(kUp)
        .DropFacing(kDown);
}

/// One tier of a tower, outlined in neon, with a strip of windows every `floor` metres.
MeshBuilder Tier(float width, float height, Color neon, RandomStream& random, Sides sides, float floor) {
    constexpr float kTube = 0.2f;
    // 5 cm in front of the wall, so that the panels don't share its plane.
    const float z = -width / 2 - 0.05f;
    MeshBuilder face;
    face.Glow(1).Append(Panel({width, kTube * 1.5f}, neon, {0, height - kTube * 0.75f, z}));
    face.Append(BothSides(Panel({kTube, height}, neon, {(width - kTube) / 2, height / 2, z})));
    // Counted from the top down: a tier of 10 m with floors of 2.2 m gets strips at 7.8, 5.6, 3.4
    // and 1.2. `floor` must be above 0, or the loop would not end.
    for (float y = height - floor; y > 0.5f; y -= floor) {
        const float room = width - 1.2f, length = room * random.Range(0.3f, 1);
        const Color light = Lerp(Rgb(0x4A48A8), Lerp(neon, kWhite, 0.5f), random.Value());
        // A draw of 0 or 1 pushes the strip to the left or the right end of its room: with 3.8 m
        // of room and a length of 1.9, x is -0.95 or 0.95.
        face.Append(Panel({length, 0.45f}, light, {(room - length) * (random.Int(0, 2) - 0.5f), y, z}));
    }
    // The same face serves each side, so the windows repeat round the tower and `sides` has no
    // effect on how many random numbers are drawn.
    if (sides == Sides::All) return FourWays(face).Append(Block({width, height, width}, kHull));
    // The back and the right side, which never face the track, are left out.
    return MeshBuilder()
        .Append(face)
        .Append(face, {.rotation = {0, 90, 0}})
        .Append(Block({width, height, width}, kHull).DropFacing(kForward).DropFacing(kRight));
}

// A flat outline about 2 m high round the origin. The caller has to set it in front of a surface.
MeshBuilder Sign(int index, Color neon) {
    MeshBuilder sign;
    sign.Glow(1);
    switch (index % 3) {
        case 0:
            return sign.Polygon(
                {{0.4f, 1.1f}, {-0.7f, -0.15f}, {-0.1f, -0.15f}, {-0.4f, -1.1f}, {0.7f, 0.2f}, {0.1f, 0.2f}}, neon);
        case 1:
            return sign.Polygon({{0, 0.4f},
                                 {0.35f, 0.85f},
                                 {0.8f, 0.8f},
                                 {1.05f, 0.3f},
                                 {0, -0.95f},
                                 {-1.05f, 0.3f},
                                 {-0.8f, 0.8f},
                                 {-0.35f, 0.85f}},
                                neon);
        default:
            for (float y : {-0.95f, -0.3f, 0.35f}) {
                sign.Polygon({{-0.9f, 0}, {-0.9f, 0.3f}, {0, 0.75f}, {0.9f, 0.3f}, {0.9f, 0}, {0, 0.45f}}, neon,
                             {{0, y, 0}});
            }
            return sign;
    }
}

}  // namespace

Color Neon(int index) {
    constexpr std::array kNeons{kCyan, kMagenta, kUltraviolet, kAmber};
    // Wraps after four, so 5 gives kMagenta. Neighbouring indices differ, which Billboard relies
    // on to set its frame off from its sign.
    return kNeons[index % kNeons.size()];
}

MeshBuilder NeonTower(float height, Color neon, RandomStream& random, Sides sides, float floor) {
    // The wide tier takes 70 to 85 percent of the height and the narrow one the rest: a 20 m tower
    // steps in at 14 to 17 m. The aerial adds 3 m on top of `height`.
    const float shoulder = height * random.Range(0.7f, 0.85f);
    MeshBuilder tower = Tier(5, shoulder, neon, random, sides, floor);
    tower.Append(Tier(3.2f, height - shoulder, neon, random, sides, floor), {{0, shoulder, 0}});
    return tower.Glow(1).Cone(0.14f, 3, neon, {{0.7f, height, 0}}, 3).Glow(0);
}

MeshBuilder DrumTower(float height, Color neon, float floor) {
    MeshBuilder tower;
    tower.Lathe({{2.3f, 0}, {2.3f, height - 3}, {3, height - 2}, {3, height - 1}, {0, height + 0.6f}}, Rgb(0x353080),
                {}, 8);
    // The bands start below the flare, which begins 3 m under the top. A height of 10 with a floor
    // of 2.2 puts them at 5.5, 3.3 and 1.1. Here too `floor` must be above 0.
    for (float y = height - 4.5f; y > 0; y -= floor) tower.Append(Halo(2.38f, 0.3f, y, neon, 8));
    return tower.Append(Halo(3.08f, 0.6f, height - 1.8f, Lerp(neon, kWhite, 0.5f), 8));
}

MeshBuilder Spire() {
    MeshBuilder spire;
    spire.Lathe({{2.4f, 0}, {1, 4}, {0.6f, 13}, {3.6f, 15}, {3.6f, 15.9f}, {1.2f, 17.2f}, {0.3f, 18}, {0, 24}},
                Rgb(0x5A55B8), {}, 10);
    spire.Append(Halo(3.68f, 0.55f, 15.15f, kCyan)).Glow(1).Sphere(0.45f, kAmber, {{0, 21.5f, 0}}, 5);
    // A torus is built upright, so 90 degrees about x lays it flat. The radii shrink upwards, 2.5,
    // 2.1 and 1.7, and stay clear of the stem, which is under 1 m there.
    for (int i = 0; i < 3; ++i) spire.Torus(2.5f - 0.4f * i, 0.14f, kMagenta, {{0, 6 + 2.4f * i, 0}, {90, 0, 0}}, 10);
    return spire.Glow(0);
}

MeshBuilder Ring(float radius, Color neon) {
    MeshBuilder ring;
    ring.Torus(radius + 0.35f, 0.4f, Rgb(0x46409E), {}, 20);
    // Smaller than the hull and 0.25 closer to -z, so the light shows on the inside and from the
    // front.
    return ring.Glow(1).Torus(radius, 0.2f, neon, {{0, 0, -0.25f}}, 20).Glow(0);
}

MeshBuilder RingArcs(float radius, Color neon) {
    MeshBuilder arcs;
    arcs.Glow(1);
    // Each arc spans 50 degrees, and the quarter turns between them leave gaps of 40.
    for (int i = 0; i < 4; ++i) arcs.Torus(radius, 0.16f, neon, {.rotation = {0, 0, 90.0f * i}}, 4, 50);
    return arcs;
}

MeshBuilder Billboard(int index) {
    constexpr Vec3 kScreen{0, 5.4f, -0.2f};
    MeshBuilder board;
    // The mast runs from y = -12 to 4 and ends inside the frame, whose lower edge is at 3.75.
    board.Cylinder(0.18f, 16, kHull, {{0, -12, 0}}, 4)
        .Glow(1)
        .Box({3.1f, 3.3f, 0.3f}, Neon(index + 1), {{0, kScreen.y, 0}});
    // From back to front: the frame at z = -0.15, the screen at -0.2 and the sign at -0.25. The
    // screen is 0.3 m smaller than the frame each way, which leaves a lit border of 0.15 m.
    board.Append(Panel({2.8f, 3}, Rgb(0x1D1552), kScreen)).Append(Sign(index, Neon(index)), {kScreen + kBack * 0.05f});
    return board.Glow(0);
}

MeshBuilder SkyGarden() {
    MeshBuilder garden;
    garden.Glow(0.8f).Append(LeafyTree(Rgb(0x1FC9A0), Rgb(0xA8FFD0), 1, kChrome), OnIsland(0.5f, 0.5f, 0.7f));
    garden.Append(LeafyTree(kMagenta, Rgb(0xFFC2F0), 4, kChrome), OnIsland(-1.8f, -1, 0.45f));
    // Three half hoops 60 degrees apart give six evenly spaced feet. Stretching y by 1.15 makes
    // the dome 4.6 m high.
    for (float yaw : {30.0f, 90.0f, 150.0f})
        garden.Torus(4, 0.08f, kChrome, {kZero, {0, yaw, 0}, {1, 1.15f, 1}}, 7, 180);
    return garden.Glow(0);
}

MeshBuilder RobotStatue() {
    // Holds what is alike on both sides. The arms are added later, one by one, because one hangs
    // and the other is raised.
    MeshBuilder half;
    half.BevelBox({1, 2.4f, 1.2f}, 0.2f, kChrome, {{0.7f, 1.2f, 0}}).Sphere(0.55f, kUltraviolet, {{1.65f, 4.6f, 0}}, 5);
    // The eyes at z = -1.08 lie in front of the face panel at -1.04, which lies in front of the
    // head at -1.
    half.Glow(1).Append(ArchedPanel({0.5f, 0.6f}, kCyan, {0.5f, 6, -1.08f}));
    MeshBuilder robot;
    robot.Glow(0.2f).Append(BothSides(half));
    robot.BevelBox({2.7f, 2.7f, 1.8f}, 0.4f, kChrome, {{0, 3.7f, 0}})
        .BevelBox({2.5f, 1.9f, 2}, 0.35f, kChrome, {{0, 6.2f, 0}})
        .Append(Panel({1.8f, 1.1f}, kInk, {0, 6.2f, -1.04f}))
        .Limb({1.7f, 4.6f, 0}, {2.1f, 2.6f, 0}, 0.3f, 0.42f, kChrome, 5)
        .Limb({-1.7f, 4.6f, 0}, {-2.7f, 6.6f, -0.3f}, 0.3f, 0.42f, kChrome, 5)
        .Cone(0.12f, 1, kChrome, {{0, 7.1f, 0}}, 3);
    robot.Append(Sign(1, kMagenta), {{0, 3.8f, -0.94f}, kZero, Vec3(0.7f)});
    return robot.Glow(1).Sphere(0.28f, kAmber, {{0, 8.1f, 0}}, 5).Glow(0);
}

MeshBuilder Pad(float radius, Color neon) {
    MeshBuilder pad;
    pad.Lathe({{0.6f, -12}, {0.6f, -2}, {radius, -0.5f}, {radius, 0}}, Rgb(0x3A3488), {}, 10);
    return pad.Append(Halo(radius + 0.05f, 0.25f, -0.3f, neon));
}

MeshBuilder HoverCar(Color paint) {
    MeshBuilder car;
    car.Glow(0.6f).Extrude(
        {{-0.5f, -0.07f}, {-0.52f, 0.17f}, {-0.36f, 0.07f}, {0.28f, 0.06f}, {0.5f, -0.02f}, {0.42f, -0.08f}}, 0.4f,
        paint);
    car.Glow(1).Extrude({{-0.25f, 0.06f}, {-0.14f, 0.19f}, {0.1f, 0.19f}, {0.27f, 0.06f}}, 0.3f, Rgb(0xC9F8FF));
    car.Box({0.7f, 0.035f, 0.34f}, kCyan, {{0, -0.11f, 0}});
    // The trail tapers to a point 1.1 m behind the car, so the whole mesh is about 2.1 m long.
    return car.Limb({-0.5f, 0, 0}, {-1.6f, 0, 0}, 0.06f, 0, kAmber, 3).Glow(0);
}

MeshBuilder RingedPlanet() {
    MeshBuilder planet;
    // Paint recolours what has been built so far, so it comes before the ring is added. The blend
    // stays between 0 and 1, as the two swings of 0.35 and 0.15 about 0.5 reach no further.
    planet.Glow(0.7f).Sphere(1, kWhite, {}, 20).Paint([](Vec3 center, Vec3, Color) {
        return Lerp(Rgb(0x7A4FE0), Rgb(0xFF9AD8), 0.5f + 0.35f * center.y + 0.15f * std::sin(center.y * 11));
    });
    // Squashed to a tenth along its axis, the tube becomes a flat ring.
    planet.Glow(1).Torus(1.65f, 0.17f, Rgb(0x9FEFFF), {kZero, {78, 0, 0}, {1, 1, 0.1f}}, 28);
    return MeshBuilder().Append(planet, {.rotation = {0, 0, 18}});
}

}  // namespace neocity
