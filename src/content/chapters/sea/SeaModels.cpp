/*
 * Builds the sea chapter's scenery in code and returns each model as a finished MeshBuilder. Small
 * parts go into larger ones: a village is an islet with houses, blossoms and a chapel set on it.
 * Glow is a running setting that covers what is added after it, so the order of calls decides
 * which parts shine. Nothing is kept between calls; seeds and indices bring the variety.
 */
#include "content/chapters/sea/SeaModels.h"

#include "content/Palette.h"
#include "content/models/scenery/Scenery.h"

using namespace palette;
using namespace scenery;

namespace sea {
namespace {

constexpr Color kSpar = Rgb(0xA8754F);

MeshBuilder Blossoms(int seed) {
    return MeshBuilder().Glow(0.25f).Append(Clump(Rgb(0xE83E9C), Rgb(0xFF8CC6), seed));
}

/// A triangle that is seen from both sides, and that the sun shines through.
MeshBuilder Canvas(Vec3 a, Vec3 b, Vec3 c, Color color) {
    // The second triangle swaps b and c, which reverses its winding, so each side of the cloth has
    // a face of its own.
    return MeshBuilder().Glow(0.55f).Triangle(a, b, c, color).Triangle(a, c, b, color);
}

/// Limewash throws so much light about that its shade stays pale.
MeshBuilder Limed(const MeshBuilder& part) {
    return MeshBuilder().Glow(0.25f).Append(part).Glow(0);
}

}  // namespace

MeshBuilder Islet(float radius, float height, int seed) {
    MeshBuilder rock = Banded({{1.16f, -0.3f}, {1.08f, 0.5f}, {0.95f, 1}}, {Rgb(0xC48672), kCliff}, 8);
    rock.DropFacing(kDown).Roughen(0.07f, seed);
    // The rock is shaped at unit size and stretched here. Roughening has shifted its top points,
    // so those above 0.8 are set to exactly `height`; without that, houses would stand on an
    // uneven floor. The rest merely scales.
    rock.Warp([&](Vec3 point) {
        return Vec3(point.x * radius, point.y > 0.8f ? height : point.y * height, point.z * radius);
    });
    // Must follow the warp: it finds the top by its upright normal, which only the levelling
    // guarantees.
    rock.Paint([](Vec3, Vec3 normal, Color color) { return normal.y > 0.99f ? Rgb(0xF5E3C4) : color; });
    return rock.Glow(0.6f).Disc(radius * 1.15f + 0.7f, Rgb(0xB5F5F0), {{0, 0.08f, 0}}).Glow(0);
}

MeshBuilder CubeHouse(int index) {
    constexpr std::array kWalls{kWhitewash, kWhitewash, Rgb(0xFFE3B8), kWhitewash, Rgb(0xFFD2C7)};
    // Colours repeat after five houses and roofs after four: house 1 has a blue vault, house 3 one
    // in its wall colour. Even ones get an upper room flush with the right wall (0.65 + 0.85 =
    // 1.5).
    const Color walls = kWalls[index % kWalls.size()];
    MeshBuilder house = Block({3, 2.5f, 3}, walls);
    if (index % 2) {
        house.Extrude({{-1.3f, 0}, {-1, 0.65f}, {-0.4f, 1}, {0.4f, 1}, {1, 0.65f}, {1.3f, 0}}, 3,
                      index % 4 == 1 ? kDomeBlue : walls, {{0, 2.5f, 0}});
    } else {
        house.Append(Block({1.7f, 1.3f, 1.9f}, walls, {0.65f, 2.5f, 0.55f}))
            .Append(Panel({0.5f, 0.6f}, kDomeBlue, {0.65f, 3.15f, -0.44f}));
    }
    MeshBuilder wall = ArchedPanel({0.8f, 1.7f}, kDomeBlue, {-0.6f, 0, -1.54f});
    return Limed(house.Append(FourWays(wall.Append(Panel({0.7f, 0.75f}, kDomeBlue, {0.7f, 1.4f, -1.54f})))));
}

MeshBuilder Chapel() {
    MeshBuilder wall = ArchedPanel({1.1f, 2.2f}, kDomeBlue, {0, 0, -2.34f});
    wall.Append(BothSides(ArchedPanel({0.5f, 1}, kDomeBlue, {1.45f, 1.2f, -2.34f})));
    MeshBuilder chapel = FourWays(wall).Append(Block({4.6f, 3, 4.6f}, kWhitewash));
    return Limed(chapel.Append(Dome(2, kDomeBlue, kWhitewash, kDomeBlue, kWhitewash), {{0, 3, 0}}));
}

MeshBuilder Village(int seed) {
    constexpr float kQuay = 1.3f, kSummit = 3.9f;
    MeshBuilder village = Islet(6.4f, kQuay, seed);
    village.Append(Limed(MeshBuilder().Cylinder(3.6f, kSummit, kWhitewash, {{0, 0, 0.8f}}, 6)));
    for (int i = 0; i < 5; ++i) {
        // Five houses stand on an arc round the front, at -96, -48, 0, 48 and 96 degrees. Their
        // own turn is only 12 degrees a step, so even the outer doors still look mostly towards
        // -z.
        const Vec3 foot = AngleAxis(48.0f * (i - 2), kUp) * Vec3(0, kQuay, -4.2f);
        village.Append(CubeHouse(seed + i), {foot, {0, 12.0f * (i - 2), 0}, Vec3(0.85f)});
    }
    for (float x : {-2.3f, 2.2f}) village.Append(Blossoms(seed), {{x, kSummit + 0.3f, -1.6f}, kZero, Vec3(0.9f)});
    return village.Append(Chapel(), {{0, kSummit, 0.8f}});
}

MeshBuilder Headland(int seed) {
    RandomStream random(seed);
    MeshBuilder land = Banded({{2.2f, -0.3f}, {1.75f, 0.35f}, {1.4f, 0.7f}, {0.7f, 1}},
                              {Rgb(0x6F9BE0), Rgb(0xD9A5B0), Rgb(0xF5C9A6)}, 8);
    land.DropFacing(kDown).Roughen(0.08f, seed).Warp([](Vec3 point) { return point * Vec3(1, 1, 0.5f); });
    for (int i = 0; i < 18; ++i) {
        const int tier = i / 9;
        const float x = (i % 9 - 4) * 0.27f + random.Range(-0.08f, 0.08f);
        // Two rows of nine, the second lower and further forward. The x * x term lets the rows sag
        // with the crest: at x = 1.08 a house stands about 0.17 m lower than in the middle.
        const Vec3 foot{x, 0.92f - 0.17f * tier - 0.15f * x * x, -0.3f - 0.33f * tier};
        land.Append(Limed(Block({0.22f, random.Range(0.14f, 0.24f), 0.2f}, kWhitewash, foot)));
        land.Append(Panel(Vec2(0.05f), kDomeBlue, foot + Vec3(0, 0.09f, -0.11f)));
        if (i % 5 == 3) land.Sphere(0.1f, kDomeBlue, {foot + kUp * 0.22f}, 6);
    }
    return land;
}

MeshBuilder Windmill() {
    MeshBuilder mill = Limed(MeshBuilder().Lathe({{2, 0}, {1.7f, 5.6f}}, kWhitewash, {}, 10));
    mill.Cone(2.05f, 1.9f, Rgb(0xD9A85F), {{0, 5.6f, 0}}, 10).Limb(kMillHub, kMillHub + kForward, 0.2f, 0.2f, kSpar, 4);
    return mill.Append(ArchedPanel({0.9f, 1.8f}, kDomeBlue, {0, 0, -2.01f}));
}

MeshBuilder MillSails() {
    constexpr int kSails = 8;
    constexpr Vec3 kTip{0, 3.5f, 0};
    MeshBuilder wheel;
    for (int i = 0; i < kSails; ++i) {
        MeshBuilder sail = Canvas(kUp * 0.7f, kTip, {1.45f, 2.7f, 0.1f}, i % 2 ? Rgb(0xFF8A70) : Rgb(0xFFF1D6));
        // Glow goes back to 0 before the spar, so that only the cloth shines. An even number of
        // sails keeps the two colours alternating all the way round.
        wheel.Append(sail.Glow(0).Limb(kZero, kTip * 1.05f, 0.08f, 0.05f, kSpar, 3),
                     {.rotation = {0, 0, 360.0f * i / kSails}});
    }
    return wheel;
}

MeshBuilder Lighthouse() {
    MeshBuilder tower =
        Limed(Banded({{1.6f, 0}, {1.45f, 2}, {1.3f, 4}, {1.15f, 6}, {1, 8}, {1.6f, 8.5f}}, {kWhitewash, kCoral}, 8));
    tower.Cone(1.3f, 1.2f, kCoral, {{0, 9.8f, 0}}).Append(ArchedPanel({0.8f, 1.6f}, kDomeBlue, {0, 0, -1.61f}));
    return tower.Glow(1).Cylinder(0.85f, 1.3f, kLamplight, {{0, 8.5f, 0}}).Glow(0);
}

MeshBuilder BellGate() {
    constexpr float kTop = 10.6f;
    MeshBuilder gate = Archway({14.4f, kTop, 1.4f}, {11, 9.3f}, kWhitewash, kDomeBlue);
    MeshBuilder bay;
    bay.Append(Archway({6.6f, 6, 3}, {3.6f, 4.6f}, kWhitewash, kWhitewash), {.scale = Vec3(0.4f)})
        .Append(Bell(), {{0, 1.7f, 0}, kZero, Vec3(1.15f)});
    // A bay is 6.6 * 0.4 = 2.64 m wide and 6 * 0.4 = 2.4 m tall, hence the spacing here and the
    // height of the gable below.
    for (float x : {-2.64f, 0.0f, 2.64f}) gate.Append(bay, {{x, kTop, 0}});
    gate.Extrude({{-4.3f, 0}, {-4.3f, 0.25f}, {0, 1.3f}, {4.3f, 0.25f}, {4.3f, 0}}, 1.5f, kDomeBlue,
                 {{0, kTop + 2.4f, 0}});
    for (Vec3 bush :
         {Vec3{-6.3f, 10.5f, 1.4f}, {-6.9f, 8.8f, 1.1f}, {-6.7f, 7.2f, 0.75f}, {6.5f, 10.6f, 1.1f}, {6.6f, 1, 1.2f}}) {
        // A bush's z is its size, not its depth, and its height cut to a whole number is the seed:
        // 10.5 and 10.6 both give 10.
        gate.Append(Blossoms(static_cast<int>(bush.y)), {{bush.x, bush.y, -0.7f}, kZero, Vec3(bush.z)});
    }
    return Limed(gate);
}

MeshBuilder Sailboat(Color sail) {
    constexpr Vec3 kMasthead{0, 7, -0.4f};
    MeshBuilder boat = Hull({2, 0.85f, 5.2f}, kWhitewash, kDomeBlue, Rgb(0xEBC08C));
    boat.Limb({0, 0.8f, -0.4f}, kMasthead + kUp * 0.5f, 0.08f, 0.05f, kSpar, 3);
    boat.Append(Canvas({0, 1.4f, -0.3f}, kMasthead, {0.5f, 1.5f, 2.6f}, kWhitewash))
        .Append(Canvas({0, 1.1f, -2.6f}, kMasthead + kDown * 0.6f, {0.4f, 1.4f, -0.55f}, sail));
    return boat.Append(Canvas(kMasthead, kMasthead + kUp * 0.5f, kMasthead + Vec3(0, 0.25f, 0.9f), kCoral));
}

MeshBuilder Dolphin() {
    constexpr Color kSkin = Rgb(0x5580C9);
    MeshBuilder dolphin;
    // The profile runs from tail to snout along y; the quarter turn lays it along x with the snout
    // at -1.6.
    dolphin.Lathe(
        {{0.07f, -1.4f}, {0.22f, -0.8f}, {0.4f, -0.1f}, {0.43f, 0.5f}, {0.33f, 1}, {0.13f, 1.22f}, {0.07f, 1.6f}},
        kSkin, {.rotation = {0, 0, 90}}, 6);
    dolphin.Paint([](Vec3, Vec3 normal, Color color) { return normal.y < -0.4f ? Rgb(0xE6F2FF) : color; });
    dolphin.Extrude({{-0.35f, 0.3f}, {0.4f, 0.9f}, {0.3f, 0.3f}}, 0.1f, kSkin);
    for (float side : {-1.0f, 1.0f}) {
        dolphin.Append(Blade({0.55f, 0.25f * side, 0.5f * side}, {0.2f, 0, 0}, kSkin), {{1.3f, 0, 0}})
            .Append(Blade({0.4f, -0.5f, 0.35f * side}, {0.17f, 0, 0}, kSkin), {{-0.55f, -0.2f, 0.3f * side}})
            .Box(Vec3(0.09f), kInk, {{-0.95f, 0.07f, 0.29f * side}});
    }
    // Bends the finished animal, so fins and eyes move with the skin: the snout drops by 0.2 * 1.6
    // * 1.6, about 0.51 m.
    return dolphin.Warp([](Vec3 point) { return point + kDown * (0.2f * point.x * point.x); });
}

MeshBuilder FlowerPot(int seed) {
    MeshBuilder pot;
    pot.Lathe({{0.2f, 0}, {0.38f, 0.4f}, {0.3f, 0.7f}}, kDomeBlue, {}, 5);
    return pot.Append(Blossoms(seed), {{0, 1.1f, 0}, kZero, Vec3(0.62f)});
}

MeshBuilder Parasol(Color stripe) {
    constexpr int kGores = 8;
    // rib(kGores) is a full turn and lands on rib(0), which closes the canopy.
    const auto rib = [](int i) { return AngleAxis(360.0f * i / kGores, kUp) * Vec3(0, 2.2f, 1.4f); };
    MeshBuilder parasol;
    for (int i = 0; i < kGores; ++i)
        parasol.Append(Canvas(rib(i), rib(i + 1), kUp * 2.85f, i % 2 ? stripe : kWhitewash));
    return parasol.Cylinder(0.05f, 2.8f, kSpar, {}, 3);
}

}  // namespace sea
