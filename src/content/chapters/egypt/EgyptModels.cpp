/*
 * Builds the Egyptian chapter's models from primitives and returns each as a mesh by value. Fronts
 * face -z, and painted details sit a few centimetres before the surface behind them so that the
 * two don't coincide. Symmetric models make the half at positive x, mirror it with BothSides and
 * then add the middle parts, which would otherwise be doubled. RoyalHead serves both the sphinx
 * and the colossus, and Glyph supplies the signs for every inscription.
 */
#include "content/chapters/egypt/EgyptModels.h"

#include "content/Palette.h"
#include "content/models/scenery/Scenery.h"

using namespace palette;
using namespace scenery;

namespace egypt {
namespace {

constexpr Color kClay = Rgb(0xD9694A), kFrond = Rgb(0x3FA862), kLimestone = Rgb(0xFCE3B0);

/// In a striped headcloth; 2.4 m tall from its origin at the collar.
MeshBuilder RoyalHead() {
    constexpr std::array kHalfWidths{0.95f, 1.4f, 1.45f, 1.32f, 1.17f, 1.0f, 0.8f, 0.42f};
    constexpr float kStripe = 0.34f;
    MeshBuilder head;
    // Eight half-widths bound seven stripes, so the loop starts at 1 and looks back one entry. The
    // first stripe widens from 0.95 to 1.4; the last ends at 7 * 0.34 = 2.38 m.
    for (size_t i = 1; i < kHalfWidths.size(); ++i) {
        const float below = kHalfWidths[i - 1], above = kHalfWidths[i];
        head.Extrude({{-below, 0}, {-above, kStripe}, {above, kStripe}, {below, 0}}, 1.3f, i % 2 ? kSun : kLapis,
                     {{0, (i - 1) * kStripe, 0.2f}});
    }
    head.BevelBox({1.3f, 1.5f, 1}, 0.22f, kLimestone, {{0, 1.15f, -0.4f}})
        .Box({1.36f, 0.24f, 0.9f}, kSun, {{0, 1.85f, -0.5f}})
        .Limb({0, 0.55f, -0.8f}, {0, -0.2f, -0.9f}, 0.15f, 0.2f, kLapis, 4)
        .Limb({0, 1.85f, -1}, {0, 2.45f, -1.05f}, 0.08f, 0.16f, kClay, 4)
        .Limb({0, 0.95f, -0.92f}, {0, 1.4f, -0.88f}, 0.17f, 0, kSandstone, 4)
        .Append(Panel({0.42f, 0.07f}, kClay, {0, 0.76f, -0.93f}));
    return head.Append(BothSides(
        MeshBuilder().Polygon({{0.13f, 0}, {0.3f, 0.11f}, {0.58f, 0.03f}, {0.3f, -0.09f}}, kInk, {{0, 1.4f, -0.93f}})));
}

/// A column of signs on the plane z = 0, downwards from the origin.
MeshBuilder Inscription(int count, float size) {
    constexpr std::array kPigments{kLapis, kClay, kFaience};
    MeshBuilder signs;
    for (int i = 0; i < count; ++i) {
        // Adding the count makes columns of different length start on different signs: five signs
        // start at sign 0, four at sign 4. The first sign is centred on the origin, and at size
        // 1.45 each next one lies about 1.81 m lower.
        signs.Append(Glyph(i + count, kPigments[i % kPigments.size()]), {{0, -1.25f * size * i, 0}, kZero, Vec3(size)});
    }
    return signs;
}

MeshBuilder WingedSun() {
    MeshBuilder wing;
    constexpr std::array kFeathers{kLapis, kFaience, kClay};
    for (int row = 0; row < 3; ++row) {
        const float reach = 4.6f - 1.0f * row;
        wing.Polygon({{0, 0}, {reach, 0}, {reach - 0.6f, -0.38f}, {0, -0.38f}}, kFeathers[row],
                     {{0, 0.6f - 0.42f * row, 0}});
    }
    // The disc comes after the mirroring, hides the joint between the wings and alone gets the
    // glow, which is reset for whatever the caller adds.
    return BothSides(wing).Glow(0.7f).Disc(0.85f, kSun, {{0, 0, -0.06f}, {-90, 0, 0}}, 12).Glow(0);
}

/// Arches out along +z and droops; 2.9 m long.
MeshBuilder Frond(Color color) {
    const std::array<Vec3, 4> rib{Vec3{0, 0, 0}, {0, 0.7f, 0.9f}, {0, 0.55f, 2}, {0, -0.4f, 2.9f}};
    const std::array<Vec3, 4> edge{Vec3{0, 0, 0}, {0.45f, 0.4f, 0.9f}, {0.45f, 0.2f, 1.9f}, rib.back()};
    MeshBuilder half;
    for (size_t i = 1; i < rib.size(); ++i) {
        // Each quad is added twice with opposite winding, so the leaf shows from above and below.
        // Rib and edge share their first and last points, which narrows the leaf to a tip at both
        // ends.
        half.Quad(rib[i - 1], rib[i], edge[i], edge[i - 1], color)
            .Quad(rib[i - 1], edge[i - 1], edge[i], rib[i], color);
    }
    return BothSides(half);
}

}  // namespace

// The table is built once, on the first call. Any index works: 7 gives sign 2, and a negative one
// turns into a large unsigned number that the remainder still brings into range. All outlines run
// clockwise with x to the right and y up, an order a new sign should keep.
MeshBuilder Glyph(int index, Color color) {
    // A key of life, an eye, a bird, water and a reed.
    // clang-format off
    static const std::vector<std::vector<Vec2>> kSigns{
        {{-0.09f, -0.5f}, {-0.07f, -0.08f}, {-0.36f, -0.1f}, {-0.36f, 0.08f}, {-0.06f, 0.06f}, {-0.22f, 0.34f}, {0, 0.52f},
         {0.22f, 0.34f}, {0.06f, 0.06f}, {0.36f, 0.08f}, {0.36f, -0.1f}, {0.07f, -0.08f}, {0.09f, -0.5f}},
        {{-0.5f, 0.1f}, {-0.05f, 0.34f}, {0.5f, 0.1f}, {0.05f, -0.1f}, {-0.1f, -0.45f}, {-0.16f, -0.08f}},
        {{-0.45f, 0.3f}, {-0.15f, 0.48f}, {0.02f, 0.2f}, {0.5f, -0.3f}, {0.08f, -0.2f}, {0.08f, -0.5f}, {-0.2f, -0.5f},
         {-0.06f, -0.22f}, {-0.26f, 0}, {-0.22f, 0.26f}},
        {{-0.5f, 0}, {-0.25f, 0.28f}, {0, 0}, {0.25f, 0.28f}, {0.5f, 0}, {0.5f, -0.26f}, {0.25f, 0.02f}, {0, -0.26f},
         {-0.25f, 0.02f}, {-0.5f, -0.26f}},
        {{0.16f, -0.5f}, {0.04f, -0.5f}, {0.04f, -0.28f}, {-0.2f, -0.15f}, {-0.14f, 0.3f}, {0.16f, 0.52f}}};
    // clang-format on
    return MeshBuilder().Polygon(kSigns[index % kSigns.size()], color);
}

MeshBuilder Pyramid() {
    constexpr int kCourses = 6;
    std::vector<Vec2> profile;
    // Starting at -1 adds a course below the ground, which hides the foot on uneven terrain. The
    // radius reaches the corners, so 1.13 gives sides of 1.13 * 1.414, about 1.6 m.
    for (int i = -1; i <= kCourses; ++i) profile.emplace_back(1.13f * (kCourses - i) / kCourses, 1.0f * i / kCourses);
    MeshBuilder pyramid = Banded(profile, {Rgb(0xF7C46F), Rgb(0xEDB35F)}, 4).DropFacing(kDown);
    // Only the top course, from 0.833 to 1, has centres above 0.79. The one below starts at 0.667,
    // and even its upper triangles centre near 0.778.
    return pyramid.Paint([](Vec3 center, Vec3, Color color) { return center.y > 0.79f ? Rgb(0xFFE566) : color; });
}

MeshBuilder Obelisk() {
    // Follows from the shaft: its corner radius shrinks from 0.95 to 0.64, so a face moves in by
    // 0.22 over 7.2 m, or 1.75 degrees. Change it with the profile, or the signs sink into the
    // stone or float off it.
    constexpr float kLean = 1.75f;  // degrees, of each face
    MeshBuilder obelisk = Block({1.9f, 0.9f, 1.9f}, kOchre, {0, -0.2f, 0});
    obelisk.Lathe({{0.95f, 0.7f}, {0.64f, 7.9f}}, Rgb(0xF5BE94), {}, 4)
        .Append(Inscription(6, 0.82f), {{0, 7.1f, -0.51f}, {kLean, 0, 0}});
    return obelisk.Glow(0.4f).Cone(0.64f, 1.1f, kSun, {{0, 7.9f, 0}}, 4).Glow(0);
}

MeshBuilder Sphinx() {
    MeshBuilder flank;
    flank.BevelBox({0.85f, 0.75f, 2.9f}, 0.2f, kSandstone, {{0.9f, 1.25f, -2.3f}})
        .BevelBox({0.8f, 1.5f, 2}, 0.35f, kSandstone, {{1.15f, 1.6f, 2.5f}});
    MeshBuilder sphinx = BothSides(flank).Append(Block({3.5f, 1.1f, 8}, kOchre, {0, -0.2f, 0}));
    for (int i = 0; i < 4; ++i)
        sphinx.Append(Glyph(i, kLimestone), {{0.8f * i - 1.2f, 0.45f, -4.03f}, kZero, Vec3(0.6f)});
    sphinx.BevelBox({2.2f, 1.9f, 4.8f}, 0.5f, kSandstone, {{0, 1.8f, 1.2f}})
        .BevelBox({2.4f, 2.8f, 1.9f}, 0.4f, kSandstone, {{0, 2.25f, -1}});
    // At scale 1.1 the head adds about 2.6 m to the neck's 3.35, which makes the 6 m.
    return sphinx.Append(RoyalHead(), {{0, 3.35f, -1.4f}, kZero, Vec3(1.1f)});
}

MeshBuilder Colossus() {
    MeshBuilder half;
    half.BevelBox({0.95f, 2.7f, 1}, 0.2f, kSandstone, {{0.58f, 2, -1.4f}})
        .Append(Block({0.9f, 0.4f, 1.2f}, kSandstone, {0.58f, 0.7f, -1.9f}))
        .Limb({1.45f, 5.9f, 0.3f}, {1.5f, 4.1f, 0.1f}, 0.5f, 0.4f, kSandstone, 5)
        .Limb({1.5f, 4.1f, 0.3f}, {0.8f, 3.9f, -1.5f}, 0.4f, 0.33f, kSandstone, 5);
    MeshBuilder king = BothSides(half).Append(Block({3.8f, 0.9f, 5}, kOchre, {0, -0.2f, -0.3f}));
    // The throne starts at 0.7, the top of a plinth 0.9 high and sunk by 0.2.
    king.Append(Block({3.2f, 2.3f, 2.6f}, kOchre, {0, 0.7f, 0.4f}))
        .BevelBox({2.3f, 0.9f, 2.8f}, 0.2f, kSnow, {{0, 3.3f, -0.5f}})
        .Extrude({{-0.85f, 3.6f}, {-1.5f, 6.2f}, {1.5f, 6.2f}, {0.85f, 3.6f}}, 1.3f, kSandstone, {{0, 0, 0.3f}})
        .Polygon({{-1.1f, 6.2f}, {1.1f, 6.2f}, {0.7f, 5.4f}, {0, 5.15f}, {-0.7f, 5.4f}}, kFaience, {{0, 0, -0.39f}});
    return king.Append(RoyalHead(), {{0, 6.15f, 0.1f}, kZero, Vec3(1.1f)});
}

MeshBuilder TempleGate() {
    // The towers are 3 deep, so their face lies at -1.5 and the paint 5 cm before it.
    constexpr float kFront = -1.55f;
    MeshBuilder tower;
    tower.Extrude({{5.5f, -0.3f}, {6, 12.4f}, {10.4f, 12.4f}, {11.8f, -0.3f}}, 3, kSandstone)
        .Extrude({{6, 12.4f}, {5.6f, 13.4f}, {10.8f, 13.4f}, {10.4f, 12.4f}}, 3.5f, kFaience)
        .Polygon({{5.52f, 0}, {5.58f, 1.5f}, {11.6f, 1.5f}, {11.76f, 0}}, kClay, {{0, 0, kFront}})
        .Append(Panel({4.5f, 0.4f}, kLapis, {8.22f, 11.7f, kFront}))
        .Append(Inscription(5, 1.45f), {{7.1f, 10.2f, kFront}})
        .Append(Inscription(4, 1.45f), {{9.3f, 10.2f, kFront}});
    MeshBuilder gate = BothSides(tower);
    // The lintel reaches x = 6 on either side, slightly past the towers' sloping inner edges, so
    // no gap shows at its ends.
    gate.Box({12, 2.1f, 2.4f}, kLimestone, {{0, 10.2f, 0}}).Box({12, 0.45f, 2.9f}, kClay, {{0, 11.45f, 0}});
    return gate.Append(WingedSun(), {{0, 10.2f, -1.26f}});
}

MeshBuilder Colonnade() {
    const MeshBuilder column = Banded(
        {{0.75f, -0.2f}, {0.75f, 0.9f}, {0.62f, 4.2f}, {0.62f, 4.55f}, {0.6f, 4.9f}, {0.6f, 5.25f}, {1.15f, 6.4f}},
        {kClay, kLimestone, kLapis, kSun, kClay, kFaience}, 7);
    const MeshBuilder beam = Block({1.5f, 0.9f, 4.4f}, kSandstone, {0, 6.4f, 0});
    // Each column carries 4.4 m of beam, equal to the spacing, so three pieces join into one beam
    // of 13.2 m. Moving back by half of that centres the row on the origin.
    return MeshBuilder().Append(Row(MeshBuilder(column).Append(beam), 13.2f, 4.4f), {{0, 0, -6.6f}});
}

MeshBuilder Palm() {
    constexpr int kFronds = 6;
    constexpr Vec3 kCrown{0.9f, 5.2f, 0};
    MeshBuilder palm =
        Banded({{0.34f, -0.2f}, {0.25f, 1.2f}, {0.23f, 2.3f}, {0.2f, 3.3f}, {0.18f, 4.3f}, {0.16f, 5.2f}},
               {Rgb(0xB07A4E), Rgb(0x9A6743)}, 4);
    // The bend grows with the square of the height: none at the ground, 0.225 at 2.6 m and 0.9 at
    // 5.2 m, exactly where kCrown puts the fronds. They are added afterwards, as the warp would
    // shift them again.
    palm.Warp([&](Vec3 point) { return point + kRight * (kCrown.x * point.y * point.y / (kCrown.y * kCrown.y)); });
    palm.Glow(0.25f);
    for (int i = 0; i < kFronds; ++i) {
        palm.Append(Frond(i % 2 ? kFrond : Rgb(0x6CC45C)),
                    {kCrown, {i % 2 ? 12 : -16, 360.0f * i / kFronds, 0}, Vec3(0.9f)});
    }
    return palm.Glow(0);
}

MeshBuilder Camel(Color cloth) {
    constexpr Color kFur = Rgb(0xCE8E52);
    MeshBuilder half;
    half.Limb({0.3f, 0, -0.85f}, {0.32f, 1.8f, -0.6f}, 0.11f, 0.2f, kFur, 4)
        .Limb({0.3f, 0, 0.95f}, {0.32f, 1.8f, 0.65f}, 0.11f, 0.24f, kFur, 4)
        .Box({0.06f, 0.1f, 0.1f}, kInk, {{0.23f, 3.42f, -1.95f}})
        .Limb({0.16f, 3.45f, -1.65f}, {0.3f, 3.75f, -1.6f}, 0.08f, 0, kFur, 3)
        .Box({0.08f, 0.16f, 1.1f}, kSun, {{0.68f, 1.75f, 0.05f}});
    MeshBuilder camel = BothSides(half);
    camel.Sphere(0.65f, kFur, {{0, 2, 0}, kZero, {1, 0.9f, 1.85f}}, 6)
        .Lathe({{0.92f, 1.8f}, {0.82f, 2.45f}, {0.45f, 3}, {0, 3.1f}}, cloth, {{0, 0, 0.05f}}, 4);
    // Neck and head lie on the middle plane, so they are added after the mirroring.
    return camel.Limb({0, 2, -0.9f}, {0, 2.25f, -1.65f}, 0.36f, 0.24f, kFur, 5)
        .Limb({0, 2.15f, -1.6f}, {0, 3.3f, -1.75f}, 0.25f, 0.19f, kFur, 5)
        .BevelBox({0.46f, 0.44f, 0.9f}, 0.12f, kFur, {{0, 3.33f, -2}});
}

MeshBuilder Oasis() {
    MeshBuilder oasis;
    oasis.Disc(3.4f, Rgb(0xA5CE6B), {{0, 0.06f, 0}}).Glow(0.5f).Disc(2.7f, Rgb(0x4CCBE0), {{0, 0.12f, 0}}).Glow(0);
    for (int i = 0; i < 18; ++i) {
        const int tuft = i / 3;  // six tufts of three blades round the pool
        const Vec3 root = AngleAxis(60.0f * tuft, kUp) * Vec3(0, 0, 3);
        // The remainder leans the three blades by -0.5, 0 and 0.5. Blade 7, for example, is the
        // upright one of tuft 2, at 120 degrees. The roots at radius 3 stand on the green rim,
        // between the water's 2.7 and the edge at 3.4.
        oasis.Append(Blade({0.5f * (i % 3 - 1), 1.5f, 0}, {0.13f, 0, 0}, kFrond), {root});
    }
    return oasis;
}

MeshBuilder Jars() {
    const MeshBuilder jar = Banded({{0.2f, 0}, {0.46f, 0.55f}, {0.44f, 0.75f}, {0.18f, 1.05f}, {0.28f, 1.25f}},
                                   {kClay, kLapis, kClay, kLimestone}, 6);
    return MeshBuilder()
        .Append(jar)
        .Append(jar, OnIsland(0.65f, -0.3f, 0.7f))
        .Append(jar, OnIsland(-0.2f, -0.7f, 0.55f));
}

MeshBuilder Dune(Color sand, int seed) {
    MeshBuilder dune;
    dune.Lathe({{1, -0.3f}, {0.5f, 0.55f}, {0, 1}}, sand, {}, 5).DropFacing(kDown).Roughen(0.08f, seed);
    // The lean is set at unit size and grows with the caller's scale: a crest 0.3 off centre ends
    // up 16.2 m off in a dune 54 times as wide.
    return dune.Warp([](Vec3 point) { return point + kRight * (0.3f * point.y); });
}

}  // namespace egypt
