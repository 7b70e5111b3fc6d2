/*
 * Builds the gates, towers, trees, water plants and mountain of the Japanese chapter out of
 * lathes, extrusions and ready-made halls and clumps. CurvedBeam supplies the bent outline for
 * both the gate's beams and the bridge's deck, and Carp is the single streamer that the mast
 * repeats. The functions depend only on their arguments and return a new mesh. Most models stand
 * on y = 0, and some parts start a little below it, so that uneven ground shows no gap under them.
 */
#include "content/chapters/japan/JapanModels.h"

#include "content/Palette.h"
#include "content/models/scenery/Scenery.h"

using namespace palette;
using namespace scenery;

namespace japan {
namespace {

constexpr Color kSlate = Rgb(0x4A4F78), kGranite = Rgb(0xC4BFD2), kPlaster = Rgb(0xFFF6EE);

/// A beam across x whose ends curve up by `curl`.
std::vector<Vec2> CurvedBeam(float halfLength, float thickness, float curl) {
    // The outline runs along the top from left to right and back along the underside. Height
    // follows curl * x * x, with x from -1 to 1, so a negative curl gives an arch. The underside
    // stops at 0.96 of the length, which cuts the ends at a slant.
    std::vector<Vec2> outline;
    for (float x : {-1.0f, -0.7f, -0.35f, 0.35f, 0.7f, 1.0f})
        outline.emplace_back(x * halfLength, thickness + curl * x * x);
    for (float x : {0.96f, 0.7f, 0.35f, -0.35f, -0.7f, -0.96f}) outline.emplace_back(x * halfLength, curl * x * x);
    return outline;
}

/// Its mouth at the origin, its tail 3 m towards -x.
MeshBuilder Carp(Color color) {
    MeshBuilder carp;
    carp.Glow(0.3f).Lathe({{0.3f, 0}, {0.34f, 0.15f}, {0.46f, 0.8f}, {0.42f, 1.3f}, {0.33f, 1.8f}, {0.15f, 2.4f}},
                          color, {.rotation = {0, 0, 90}}, 6);
    // Works on the centres of the faces, so the white parts depend on the rings above: the first
    // ring is centred at -0.075 and the one from 0.8 to 1.3 at -1.05. Moving the rings can lose a
    // band. The tail comes later and keeps its colour.
    carp.Paint([](Vec3 center, Vec3, Color scales) {
        return center.x > -0.15f || std::abs(center.x + 1.05f) < 0.2f ? kSnow : scales;
    });
    carp.Extrude({{-2.3f, 0}, {-3.1f, 0.5f}, {-2.85f, 0}, {-3.1f, -0.5f}}, 0.08f, color);
    return carp.Sphere(0.17f, kSnow, {{-0.45f, 0.08f, -0.3f}}, 5).Sphere(0.1f, kInk, {{-0.45f, 0.08f, -0.42f}}, 4);
}

}  // namespace

MeshBuilder ShrineGate() {
    MeshBuilder post;
    // The posts lean inwards by 0.35 m over their height.
    post.Limb({5.95f, 0, 0}, {5.6f, 11, 0}, 0.48f, 0.4f, kVermilion, 8).Cylinder(0.62f, 2, kSlate, {{5.95f, -0.9f, 0}});
    MeshBuilder gate = BothSides(post);
    gate.Box({14, 0.6f, 0.45f}, kVermilion, {{0, 9.35f, 0}})
        .Extrude(CurvedBeam(7.4f, 0.6f, 0.6f), 0.8f, kVermilion, {{0, 10.6f, 0}});
    // The cap is longer and curls more, so that it follows the beam below: its underside is at
    // 11.17 over a beam top of 11.2 in the middle, and both are near 11.8 where the beam ends.
    gate.Extrude(CurvedBeam(8, 0.45f, 0.75f), 1.2f, kSlate, {{0, 11.17f, 0}})
        .Box({1, 1.3f, 0.7f}, kSlate, {{0, 10.1f, 0}});
    return gate.Glow(0.5f).Append(Panel({0.6f, 0.9f}, kSun, {0, 10.1f, -0.38f})).Glow(0);
}

MeshBuilder RedPagoda() {
    return Pagoda(5, {.tiles = kSlate, .eaves = kVermilion, .posts = kVermilion, .walls = kPlaster});
}

/// Two broad clumps of blossom on a forked trunk: a third clump would mostly hide behind them.
MeshBuilder CherryTree(int seed) {
    constexpr Color kBlossom = Rgb(0xFF9CC0), kLight = Rgb(0xFFDCE8), kTrunk = Rgb(0x6B4658);
    MeshBuilder tree;
    tree.Limb({0, -0.2f, 0}, {0.15f, 1.7f, 0}, 0.3f, 0.2f, kTrunk, 4)
        .Limb({0.15f, 1.6f, 0}, {-0.9f, 2.9f, 0.2f}, 0.16f, 0, kTrunk, 3);
    tree.Append(Clump(kBlossom, kLight, seed), {{0.35f, 3.8f, 0}, kZero, {1.9f, 1.55f, 1.7f}})
        .Append(Clump(kBlossom, kLight, seed + 1), {{-1.1f, 3, -0.1f}, kZero, Vec3(1.15f)});
    // Appending the finished tree to a glowing builder covers trunk and blossom at once. The scale
    // widens it by 15 % and leaves its height alone.
    return MeshBuilder().Glow(0.25f).Append(tree, {.scale = {1.15f, 1, 1.15f}});
}

MeshBuilder StoneLantern() {
    MeshBuilder lantern;
    lantern.Lathe({{0.6f, -0.1f}, {0.55f, 0.3f}, {0.22f, 0.4f}, {0.22f, 1.1f}, {0.55f, 1.3f}}, kGranite, {}, 4);
    lantern.Lathe({{0.8f, 1.75f}, {0.25f, 2.1f}, {0.1f, 2.15f}, {0.16f, 2.3f}, {0, 2.45f}}, kGranite, {}, 4);
    // The light fills the opening between the two lathes, from 1.3 to 1.75, and goes 0.02 into the
    // roof.
    return lantern.Glow(1).Append(Block(Vec3(0.47f), kLamplight, {0, 1.3f, 0})).Glow(0);
}

MeshBuilder CarpStreamers() {
    constexpr std::array kCarp{kSlate, kCoral, Rgb(0x3D8BF2)};
    MeshBuilder mast;
    mast.Cylinder(0.09f, 8, kPlaster, {}, 4).Sphere(0.24f, kSun, {{0, 8.1f, 0}}, 5);
    // From the top down the carps hang at 7.2, 6 and 4.8, tilt by 5, 9 and 13 degrees so that
    // their tails droop, and shrink to 1, 0.86 and 0.72. The loop count must match kCarp.
    for (int i = 0; i < 3; ++i)
        mast.Append(Carp(kCarp[i]), {{-0.15f, 7.2f - 1.2f * i, 0}, {0, 0, 5.0f + 4 * i}, Vec3(1 - 0.14f * i)});
    return mast;
}

MeshBuilder TeaHouse() {
    MeshBuilder house = Block({6, 0.6f, 5}, Rgb(0xB98463), {0, -0.1f, 0});
    house.Append(Hall({4.6f, 2.4f, 3.6f}, {.tiles = Rgb(0x6F7FA8), .eaves = kBark, .posts = kBark, .walls = kPlaster}),
                 {{0, 0.5f, 0}});
    return house.Append(BothSides(MeshBuilder().Append(PaperLantern(kCoral, kInk), {{2.5f, 2.8f, -2.4f}})));
}

MeshBuilder Castle() {
    constexpr Color kCopper = Rgb(0x5FB5A5);
    MeshBuilder castle;
    castle.Lathe({{6.6f, -0.5f}, {5.4f, 1.4f}, {4.9f, 3.4f}}, kGranite, {}, 4);
    for (int storey = 0; storey < 3; ++storey) {
        // The storeys are 6.2, 4.8 and 3.4 wide, on floors at 3.4, 6.3 and 9.2. The first floor is
        // the top of the stone base, so the two change together.
        const float width = 6.2f - 1.4f * storey, floor = 3.4f + 2.9f * storey;
        castle.Append(Hall({width, 2.3f, width * 0.8f},
                           {.tiles = kCopper, .eaves = kPlaster, .posts = kPlaster, .walls = kPlaster}),
                      {{0, floor, 0}});
        // Placed and scaled by the width, so that the gable shrinks with its storey and stays just
        // in front of the wall, which is at 0.4 of the width.
        const Placement gable{{0, floor + 2.6f, -width * 0.42f}, kZero, Vec3(width * 0.3f)};
        castle.Append(MeshBuilder()
                          .Extrude({{-1.2f, 0}, {0, 0.85f}, {1.2f, 0}}, 0.9f, kCopper)
                          .Polygon({{-0.8f, 0.06f}, {0, 0.62f}, {0.8f, 0.06f}}, kPlaster, {{0, 0, -0.47f}}),
                      gable);
    }
    return castle.Append(BothSides(MeshBuilder().Glow(0.5f).Cone(0.22f, 0.8f, kSun, {{0.5f, 13, 0}, {0, 0, -15}}, 4)));
}

MeshBuilder DrumBridge() {
    // The sag is negative, so the curve rises 1.2 m in the middle. It has to match the curl of the
    // beam below, whose top lies 0.05 above it.
    const auto deck = [](float share) { return Sagging({-3, 0, 0}, {3, 0, 0}, -1.2f, share); };
    constexpr int kSpans = 6;
    MeshBuilder bridge;
    bridge.Extrude(CurvedBeam(3, 0.25f, -1.2f), 1.7f, Rgb(0xD9A577), {{0, 1, 0}});
    for (float z : {-0.85f, 0.85f}) {
        for (int i = 0; i <= kSpans; ++i) {
            // The foot is sunk 0.2 into the deck, so foot + rail is 0.8 above it, the height at
            // which the limb meets the next post. Seven posts carry six rails.
            const Vec3 foot = deck(static_cast<float>(i) / kSpans) + Vec3(0, -0.2f, z), rail(0, 1, 0);
            bridge.Append(Block({0.16f, 1.15f, 0.16f}, kVermilion, foot));
            if (i < kSpans)
                bridge.Limb(foot + rail, deck((i + 1.0f) / kSpans) + Vec3(0, 0.8f, z), 0.08f, 0.08f, kVermilion, 4);
        }
    }
    return bridge;
}

MeshBuilder Lilies() {
    constexpr Color kPad = Rgb(0x5DBB7E);
    MeshBuilder lilies;
    // The pads lie at 0.09 and the fish at 0.07, which keeps both clear of the water at y = 0 and
    // lets a pad cover a fish.
    lilies.Disc(0.45f, kPad, {{0.2f, 0.09f, 0.3f}}, 6).Disc(0.3f, Rgb(0x7ED08B), {{-0.45f, 0.09f, 0.6f}}, 6);
    lilies.Glow(0.5f).Lathe({{0.06f, 0.1f}, {0.24f, 0.32f}, {0, 0.24f}}, Rgb(0xFFC2DA), {{0.2f, 0, 0.3f}}, 5);
    const std::vector<Vec2> koi{{0, 0.45f},       {0.13f, 0.2f},    {0.03f, -0.25f}, {0.14f, -0.45f},
                                {-0.14f, -0.45f}, {-0.03f, -0.25f}, {-0.13f, 0.2f}};
    // Turned by 90 degrees about x, the outline lies flat and faces up.
    return lilies.Polygon(koi, Rgb(0xFF8A3D), {{-0.4f, 0.07f, -0.3f}, {90, 30, 0}})
        .Polygon(koi, kSnow, {{0.3f, 0.07f, -0.6f}, {90, 70, 0}})
        .Glow(0);
}

MeshBuilder Volcano() {
    constexpr int kSides = 18;
    constexpr Color kSlope = Rgb(0x8C8FD6);
    // `height` runs from 0 to 1. The cubic term flares the foot: the radius is 1.7 at the bottom,
    // 0.96 at 0.3 and 0.17 at the rim.
    const auto point = [](int side, float height) {
        const float radius = 0.17f + 0.75f * (1 - height) + 0.78f * std::pow(1 - height, 3.0f);
        return AngleAxis(360.0f * side / kSides, kUp) * Vec3(0, height, radius);
    };
    // The snow line zigzags between even and odd sides. kSides must stay even, so that side 18 has
    // the same height as side 0 and the ring closes.
    const auto snowLine = [&](int side) { return point(side, side % 2 ? 0.73f : 0.6f); };
    MeshBuilder volcano;
    for (int side = 0; side < kSides; ++side) {
        volcano.Quad(point(side, 0), point(side + 1, 0), point(side + 1, 0.3f), point(side, 0.3f), kSlope);
        volcano.Quad(point(side, 0.3f), point(side + 1, 0.3f), snowLine(side + 1), snowLine(side), kSlope);
        volcano.Quad(snowLine(side), snowLine(side + 1), point(side + 1, 1), point(side, 1), kWhite);
        // The crater is a shallow cone whose middle is 0.05 below the rim.
        volcano.Triangle(point(side, 1), point(side + 1, 1), {0, 0.95f, 0}, kGranite);
    }
    return volcano;
}

}  // namespace japan
