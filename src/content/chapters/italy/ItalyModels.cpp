/*
 * Builds the canal town's houses, landmarks, boat and street furniture as meshes made of simple
 * primitives. Local helpers make flat decoration on a plane that faces -z, and the public
 * functions place, turn or mirror it onto solid blocks. CanalHouse is HouseShell with a facade on
 * two of its sides. The functions keep no state and return a fresh mesh, which the caller may
 * filter, scale or place. The order of the chained calls matters: a warp or a drop of faces comes
 * before the parts that it must leave alone.
 */
#include "content/chapters/italy/ItalyModels.h"

#include "content/Palette.h"
#include "content/models/scenery/Scenery.h"

using namespace palette;
using namespace scenery;

namespace italy {
namespace {

/// A pointed arch on the plane z = 0, seen from -z: one face fewer than a round one.
MeshBuilder PointedPanel(Vec2 size, Color color, Vec3 foot) {
    // The slant takes 0.8 of the half width: a panel 0.7 wide and 1.45 tall has its shoulders at
    // 1.45 - 0.35 * 0.8 = 1.17. A panel lower than its slant would have them below its foot.
    const float x = size.x / 2, shoulder = size.y - x * 0.8f;
    return MeshBuilder().Polygon({{-x, 0}, {-x, shoulder}, {0, size.y}, {x, shoulder}, {x, 0}}, color, {foot});
}

constexpr Color kTiles = Rgb(0xC9553F), kPane = Rgb(0x4B4480), kVerdigris = Rgb(0x5DBBA2), kLacquer = Rgb(0x2B2950);
// Indices may run past the end, as they are taken modulo the seven colours. A street steps by 3,
// which shares no factor with 7, so its four houses differ: from 0 they take 0, 3, 6 and 2.
constexpr std::array kPlasters{Rgb(0xF7B55E), Rgb(0xEE8672), Rgb(0xFBE0B0), Rgb(0x8FC4C9),
                               Rgb(0xF5A9A6), Rgb(0xE8794F), Rgb(0xC4A6D6)};

MeshBuilder HouseWindow(bool lit, Color shutters) {
    // Shutters and pane lie 0.03 and 0.07 in front of the wall, so that no two layers share a
    // depth and flicker.
    MeshBuilder window = Panel({1.4f, 1.15f}, shutters, {0, 0.6f, -0.03f});
    return window.Glow(lit ? 1 : 0)
        .Append(PointedPanel({0.7f, 1.45f}, lit ? kLamplight : kPane, {0, 0.03f, -0.07f}))
        .Glow(0);
}

MeshBuilder Balcony() {
    MeshBuilder balcony;
    balcony.Box({3.6f, 0.55f, 0.6f}, kMarble, {{0, 0.1f, -0.3f}}).DropFacing(kForward);
    MeshBuilder plants;  // standing on the balcony
    for (int i = 0; i < 3; ++i) {
        plants.Cone(0.5f, 0.45f, i == 1 ? Rgb(0x58B368) : kCoral, {{1.15f * (i - 1), 0.35f, -0.4f}}, 4);
    }
    return balcony.Append(plants.DropFacing(kDown));
}

/// On the plane z = 0, seen from -z. Parts that lie wholly in `hidden` are left out.
MeshBuilder Facade(int storeys, int seed, Rect hidden = {}) {
    // A part goes only when both its corners are hidden. One that is partly covered stays whole,
    // so no window is cut.
    const auto shown = [&](Rect part) { return !(hidden.Contains(part.min) && hidden.Contains(part.max)); };
    const Color shutters = seed % 2 ? Rgb(0x3E8F7A) : Rgb(0x4F73A8);
    MeshBuilder facade;
    if (shown({{-kHouseWidth / 2, 0}, {kHouseWidth / 2, 0.7f}})) {
        facade.Append(Panel({kHouseWidth, 0.7f}, kMarble, {0, 0.35f, -0.03f}));
    }
    for (float x : {-1.15f, 1.15f}) {
        if (shown({{x - 0.65f, 0.2f}, {x + 0.65f, 2.4f}})) {
            facade.Append(ArchedPanel({1.3f, 2.2f}, kPane, {x, 0.2f, -0.06f}));
        }
        for (int storey = 1; storey < storeys; ++storey) {
            const float sill = storey * kStorey + 0.7f;
            if (!shown({{x - 0.7f, sill}, {x + 0.7f, sill + 1.5f}})) continue;
            // The seed fixes which windows are lit, about one in three. With seed 0 there is none
            // on storey 1, the one at x > 0 on storey 2 (0 + 2 + 1 = 3) and the other on storey 3.
            facade.Append(HouseWindow((seed + storey + (x > 0)) % 3 == 0, shutters), {{x, sill, 0}});
        }
    }
    // The balcony hangs at the first upper storey whatever `storeys` is, so callers pass two or
    // more.
    if (seed % 2 && shown({{-1.8f, kStorey + 0.3f}, {1.8f, kStorey + 1.35f}})) {
        facade.Append(Balcony(), {{0, kStorey + 0.5f, 0}});
    }
    return facade;
}

// Stands on y = 0 and faces -z, as the boat does. The oar ends at -0.8, which the gondola's scale
// and offset bring to 0.8 - 0.8 * 1.15 = -0.12, just under the boat's own zero.
MeshBuilder Gondolier() {
    MeshBuilder man =
        Banded({{0.27f, 0.85f}, {0.29f, 1.02f}, {0.3f, 1.19f}, {0.31f, 1.36f}, {0.24f, 1.55f}}, {kCoral, kSnow}, 5);
    man.Limb(kZero, {0, 0.85f, 0}, 0.2f, 0.27f, kInk, 4).Sphere(0.22f, Rgb(0xFFCBA4), {{0, 1.75f, 0}}, 5);
    man.Lathe({{0.42f, 1.88f}, {0.2f, 1.94f}, {0.19f, 2.1f}}, Rgb(0xFFDD80), {}, 6);
    return man.Limb({0.25f, 1.45f, 0}, {0.4f, 1.2f, -0.45f}, 0.09f, 0.08f, kSnow, 3)
        .Limb({0.2f, 1.7f, -0.7f}, {1.1f, -0.8f, 0.6f}, 0.04f, 0.08f, Rgb(0xD9A577), 3);
}

}  // namespace

MeshBuilder HouseShell(Vec3 size, int colorIndex) {
    MeshBuilder shell = Block(size, kPlasters[colorIndex % kPlasters.size()]).DropFacing(kUp);
    // The roof is modelled for a house 1 m wide and then stretched. The radius of a four-sided
    // lathe runs to its corners, so 0.71 meets the walls and 0.82 overhangs them: on a 5 m house
    // the eaves are 0.82 * 0.707 * 5 = 2.9 m from the middle, the wall 2.5 m.
    return shell.Append(Banded({{0.71f, -0.22f}, {0.82f, 0}, {0, 1.05f}}, {kMarble, kTiles}, 4).DropFacing(kDown, 5),
                        {{0, size.y, 0}, kZero, {size.x, size.x * 0.3f, size.z}});
}

MeshBuilder CanalHouse(int storeys, int colorIndex, std::optional<Neighbour> neighbour) {
    const float height = WallHeight(storeys), half = kHouseWidth / 2;
    MeshBuilder house = HouseShell({kHouseWidth, height, kHouseWidth}, colorIndex);
    if (neighbour) {
        // The wall behind the neighbour costs as much to draw as one that shows.
        const float openTo = std::clamp(neighbour->openTo, -half, half), top = std::clamp(neighbour->top, 0.0f, height);
        const Color plaster = kPlasters[colorIndex % kPlasters.size()];
        // The old front must go before its replacement comes, since the new panels face the same
        // way and would be dropped with it.
        house.DropFacing(kBack, 1);
        // With top 5.6 and openTo -2 on a wall 8.1 m tall, the front becomes a strip 0.5 m wide on
        // the canal side and a panel 2.5 m tall above the neighbour. Either is skipped when the
        // clamped limits leave it no size.
        if (openTo > -half && top > 0) {
            house.Append(Panel({openTo + half, top}, plaster, {(openTo - half) / 2, top / 2, -half}));
        }
        if (top < height) house.Append(Panel({kHouseWidth, height - top}, plaster, {0, (top + height) / 2, -half}));
        // The hidden area reaches 1 m past the corner and below the foot, so that parts flush with
        // the wall's edges count as inside. Doubling the index makes the seed even, which keeps
        // balconies off the front.
        house.Append(Facade(storeys, colorIndex * 2, {{openTo, -1}, {half + 1, top}}), {{0, 0, -half}});
    } else {
        // The neighbour hides most of the front.
        const auto besideCanal = [](Vec3 center, Vec3) { return center.x <= 0 || center.y > kStorey; };
        house.Append(Facade(storeys, colorIndex * 2).Filter(besideCanal), {{0, 0, -half}});
    }
    // A quarter turn brings the facade's -z side round to -x. The seed is the plain index here, so
    // houses with an odd one get their balcony over the canal.
    house.Append(Facade(storeys, colorIndex), {{-half, 0, 0}, {0, 90, 0}});
    // The foot of the chimney stands inside the roof.
    return house.Append(MeshBuilder()
                            .Lathe({{0.25f, 0}, {0.25f, 1.3f}, {0.55f, 2}}, kBrick, {{-1.6f, height, -1.2f}}, 4)
                            .DropFacing(kDown));
}

MeshBuilder BellTower() {
    // This is 0.04 in front of the shaft's wall at 1.5. The belfry and the clock keep the same
    // clearance from their own blocks: 1.69 against 1.65, and 1.44 against 1.4.
    constexpr float kFace = -1.54f;
    MeshBuilder face;
    for (float x : {-0.9f, 0.0f, 0.9f}) {
        face.Append(ArchedPanel({0.5f, 9.6f}, Rgb(0xBF5343), {x, 1.5f, kFace}));
        face.Append(ArchedPanel({0.6f, 1.6f}, kPane, {x, 12.3f, kFace - 0.15f}));
    }
    face.Glow(0.6f).Disc(0.72f, kMarble, {{0, 15.45f, kFace + 0.1f}, {-90, 0, 0}}).Glow(0);
    face.Polygon({{-0.06f, -0.06f}, {-0.06f, 0.55f}, {0.06f, 0.55f}, {0.06f, 0.06f}, {0.4f, 0.06f}, {0.4f, -0.06f}},
                 kInk, {{0, 15.45f, kFace + 0.05f}});
    MeshBuilder tower = FourWays(face).Append(Block({3, 12, 3}, kBrick)).Append(Block({3.4f, 1.2f, 3.4f}, kMarble));
    tower.Append(Block({3.3f, 2.5f, 3.3f}, kMarble, {0, 11.8f, 0})).Box({3.7f, 0.25f, 3.7f}, kMarble, {{0, 14.35f, 0}});
    tower.Append(Block({2.8f, 2, 2.8f}, kBrick, {0, 14.4f, 0}))
        .Append(Banded({{2.2f, 16.4f}, {2.2f, 16.65f}, {0, 20.6f}}, {kMarble, kVerdigris}, 4));
    return tower.Glow(0.6f).Sphere(0.3f, kSun, {{0, 20.7f, 0}}, 5).Glow(0);
}

MeshBuilder Basilica() {
    constexpr Color kLead = Rgb(0xA9C9D6);
    MeshBuilder front = Block({5, 6.4f, 1}, kMarble, {0, 0, -4});
    front.Extrude({{-2.9f, 6.4f}, {0, 8}, {2.9f, 6.4f}}, 1.3f, Rgb(0xF7DCC0), {{0, 0, -4}})
        .Append(ArchedPanel({1.7f, 3.8f}, kPane, {0, 0.6f, -4.54f}))
        .Glow(1)
        .Disc(0.55f, kLamplight, {{0, 5.3f, -4.54f}, {-90, 0, 0}}, 8)
        .Glow(0);
    for (float x : {-2.1f, -1.35f, 1.35f, 2.1f}) front.Cylinder(0.24f, 6.4f, Rgb(0xF2BFA8), {{x, 0, -4.6f}}, 4);
    // The front already has its columns, so both copies turned to the sides carry them too. The
    // back stays bare.
    MeshBuilder church = Block({8, 6, 8}, Rgb(0xF7DCC0))
                             .Append(front)
                             .Append(BothSides(MeshBuilder().Append(front, {.rotation = {0, 90, 0}})));
    church.Append(Dome(3.3f, kLead, kMarble, kPane, kSun), {{0, 6.6f, 0}})
        .Cylinder(3.6f, 0.7f, kMarble, {{0, 6, 0}}, 10);
    return church.Append(BothSides(MeshBuilder().Append(Dome(1, kLead, kMarble, kPane, kSun), {{3.2f, 6, -3.2f}})));
}

MeshBuilder CoveredBridge() {
    constexpr float kDeck = 10.4f, kSlope = 9;  // metres; degrees
    MeshBuilder wing = Block({9.6f, 2.2f, 3}, kMarble, {4.8f, 0, 0});
    wing.Box({9.8f, 0.4f, 3.7f}, kTiles, {{4.8f, 2.4f, 0}}).Box({9.8f, 0.3f, 3.9f}, kMarble, {{4.8f, 0.1f, 0}});
    for (int i = 0; i < 6; ++i) wing.Append(ArchedPanel({1, 1.6f}, kPane, {0.9f + 1.5f * i, 0.35f, -1.54f}));
    MeshBuilder bridge = Archway({22, kDeck, 3.2f}, {17.6f, 9.3f}, Rgb(0xE8917A), kMarble);
    // Lowers only the points at deck height or above, by up to 11 * tan(9 degrees) = 1.74 m at the
    // ends, so the opening keeps its shape.
    bridge.Warp([](Vec3 point) {
        return point.y < kDeck ? point : point + kDown * (std::abs(point.x) * std::tan(kSlope * kDegToRad));
    });
    // Each wing is built level, then tilted by the slope that the deck was bent to. It starts 1.3
    // m from the middle, inside the central block, which reaches 1.8 m and hides the joint.
    bridge.Append(BothSides(MeshBuilder().Append(wing, {{1.3f, kDeck - 0.3f, 0}, {0, 0, -kSlope}})));
    return bridge.Append(Block({3.6f, 3.6f, 4}, kMarble, {0, kDeck - 0.4f, 0}))
        .Extrude({{-2.3f, 0}, {0, 1.2f}, {2.3f, 0}}, 4.4f, kTiles, {{0, kDeck + 3.2f, 0}})
        .Glow(0.8f)
        .Append(ArchedPanel({1.9f, 2.7f}, kLamplight, {0, kDeck + 0.1f, -2.04f}))
        .Glow(0);
}

MeshBuilder Footbridge() {
    MeshBuilder half;
    // The outlines here start at x = 0, where the mirrored half joins on.
    half.Extrude({{0, 1.9f}, {1.2f, 1.6f}, {2.1f, 0.8f}, {2.4f, 0}, {3, 0}, {3, 1.5f}, {0.9f, 2.7f}, {0, 2.7f}}, 2,
                 kBrick);
    for (float z : {-1.0f, 1.0f}) {
        half.Extrude({{0, 2.6f}, {0.9f, 2.6f}, {3, 1.4f}, {3, 1.9f}, {0.95f, 3.1f}, {0, 3.1f}}, 0.3f, kMarble,
                     {{0, 0, z}});
    }
    return BothSides(half);
}

MeshBuilder Gondola(Color seat) {
    MeshBuilder gondola = Hull({1.5f, 0.55f, 6.6f}, kLacquer, kLacquer, Rgb(0x55477A));
    // The lift grows with height and with the square of the distance from the middle: a point 0.55
    // up and 3 m along rises by 0.55 * 0.13 * 9 = 0.64, while those at y = 0 stay put. What is
    // added later is not bent.
    gondola.Warp([](Vec3 point) { return point + kUp * (point.y * 0.13f * point.z * point.z); });
    gondola.Limb({0, 0.9f, 3}, {0, 1.9f, 3.7f}, 0.2f, 0.04f, kLacquer, 4)
        .Limb({0, 0.9f, -3}, {0, 1.6f, -3.6f}, 0.2f, 0.1f, kLacquer, 4)
        .Extrude({{0, 0}, {0.5f, 0.1f}, {0.3f, 0.3f}, {0.6f, 0.6f}, {0.15f, 0.8f}, {-0.15f, 0.5f}}, 0.12f, kSun,
                 {{0, 1.45f, -3.5f}, {0, 90, 0}});
    gondola.Append(Block({1, 0.25f, 1.2f}, seat, {0, 0.55f, -0.3f}))
        .Append(Block({1, 0.8f, 0.25f}, seat, {0, 0.55f, 0.4f}));
    return gondola.Append(Gondolier(), {{0, 0.8f, 1.8f}, kZero, Vec3(1.15f)});
}

MeshBuilder StripedPole(Color stripe, int slot) {
    constexpr int kStripes = 5;
    constexpr float kStripeHeight = 0.59f;
    const MeshBuilder ring =
        MeshBuilder().Cylinder(0.17f, kStripeHeight, kWhite, {}, 4).DropFacing(kUp).DropFacing(kDown);
    MeshBuilder coloured = ring, pole;
    coloured.Paint([&](Vec3, Vec3, Color) { return stripe; });
    // Stripes 0, 2 and 4 take the colour and go into `slot`; 1 and 3 stay white in slot 0.
    for (int i = 0; i < kStripes; ++i)
        pole.Slot(i % 2 ? 0 : slot).Append(i % 2 ? ring : coloured, {{0, i * kStripeHeight, 0}});
    // Sheared, so that the stripes wind.
    pole.Warp([](Vec3 point) { return point + kUp * point.x; });
    // Added after the shear, so that the cap sits level over the slanted top of the stack.
    return pole.Slot(0).Lathe({{0.2f, 2.8f}, {0.25f, 3.1f}, {0, 3.4f}}, kSun, {}, 4);
}

MeshBuilder QuayLamp() {
    constexpr Color kIron = Rgb(0x2F5560);
    MeshBuilder lantern;
    lantern.Cone(0.36f, 0.3f, kIron, {{0, 0.5f, 0}}, 4).Glow(1).Lathe({{0.16f, 0}, {0.3f, 0.5f}}, Rgb(0xFFD23F), {}, 4);
    MeshBuilder lamp;
    lamp.Lathe({{0.24f, 0}, {0.09f, 0.7f}, {0.06f, 3.6f}}, kIron, {}, 4).Box({1.3f, 0.08f, 0.08f}, kIron, {{0, 3, 0}});
    // The side lanterns rest on the crossbar, whose top is at 3.04.
    return lamp.Append(lantern, {{0, 3.6f, 0}}).Append(BothSides(MeshBuilder().Append(lantern, {{0.62f, 3.04f, 0}})));
}

MeshBuilder Bunting() {
    std::vector<MeshBuilder> pennants;
    for (Color cloth : {Rgb(0x45B872), kSnow, kCoral}) {
        // A face to each side: the edges of a thin solid cost more to draw than they show.
        const Vec3 left{-0.42f, 0, 0}, right{0.42f, 0, 0}, tip{0, -1, 0};
        pennants.push_back(
            MeshBuilder().Glow(0.6f).Triangle(left, right, tip, cloth).Triangle(left, tip, right, cloth));
    }
    MeshBuilder mast;
    // The mast runs from 1 m below the origin to 11.4, just above the cord at 11.3.
    mast.Cylinder(0.1f, 12.4f, kMarble, {{8.6f, -1, 0}}, 4).Sphere(0.25f, kSun, {{8.6f, 11.5f, 0}}, 4);
    return Garland(8.6f, 11.3f, 15, pennants).Append(BothSides(mast));
}

}  // namespace italy
