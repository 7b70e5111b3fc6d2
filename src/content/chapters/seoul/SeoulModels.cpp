/*
 * Builds the Seoul chapter's models in code, from panels, blocks and lathed shapes. Private
 * helpers make the neon lettering and the shop's street front, which the public functions set on a
 * mast or a building. Flat details are stacked towards -z in steps of a few centimetres, so their
 * depths matter as much as their outlines. Towers and shops draw from the caller's random stream,
 * so the order of calls decides how they turn out.
 */
#include "content/chapters/seoul/SeoulModels.h"

#include "content/Palette.h"
#include "content/models/scenery/Scenery.h"

using namespace palette;
using namespace scenery;

namespace seoul {
namespace {

constexpr Color kPink = Rgb(0xFF7BC1), kCyan = Rgb(0x6FE6FF), kLime = Rgb(0xB4F56B);
constexpr Color kSteel = Rgb(0x39407A);
constexpr std::array kNeon{kPink, kCyan, kLamplight, kLime};
constexpr Timberwork kPalace{
    .tiles = Rgb(0x4B5689), .eaves = Rgb(0x2FC0A5), .posts = Rgb(0xD9483F), .walls = Rgb(0x2FA391)};

Color AnyOf(std::span<const Color> colors, RandomStream& random) {
    // Int has to leave out its upper bound: four colours must give 0 to 3. An empty list has no
    // valid pick.
    return colors[random.Int(0, static_cast<int>(colors.size()))];
}

/// Pen strokes in the x-y plane, seen from -z.
MeshBuilder Strokes(const std::vector<std::vector<Vec2>>& lines, Color color) {
    constexpr float kHalfPen = 0.055f;
    MeshBuilder strokes;
    strokes.Glow(1);
    for (const auto& line : lines) {
        // Each pair of neighbours makes one stroke, so a line of one point draws nothing, and
        // neighbours must differ to have a direction.
        for (size_t i = 1; i < line.size(); ++i) {
            const Vec3 along = Normalized({line[i] - line[i - 1], 0}) * kHalfPen, left(-along.y, along.x, 0);
            // Both ends run on by half a pen so that strokes close up at corners: one from -0.42
            // to 0.42 becomes 0.95 long and 0.11 wide.
            const Vec3 from = Vec3(line[i - 1], 0) - along, to = Vec3(line[i], 0) + along;
            strokes.Quad(from + left, to + left, to - left, from - left, color);
        }
    }
    return strokes;
}

/// An upright board 1.4 m by 2.7 m that spells the city's name.
MeshBuilder NameBoard(Color neon) {
    const MeshBuilder upper = Strokes({{{-0.42f, -0.3f}, {-0.17f, 0.35f}, {0.06f, -0.3f}},
                                       {{0.38f, 0.45f}, {0.38f, -0.45f}},
                                       {{0.14f, 0.1f}, {0.38f, 0.1f}}},
                                      neon);
    const MeshBuilder lower = Strokes(
        {{{-0.12f, 0.56f},
          {0.12f, 0.56f},
          {0.22f, 0.44f},
          {0.12f, 0.32f},
          {-0.12f, 0.32f},
          {-0.22f, 0.44f},
          {-0.12f, 0.56f}},
         {{-0.42f, 0.14f}, {0.42f, 0.14f}},
         {{0, 0.14f}, {0, -0.05f}},
         {{-0.28f, -0.08f}, {0.28f, -0.08f}, {0.28f, -0.28f}, {-0.28f, -0.28f}, {-0.28f, -0.48f}, {0.3f, -0.48f}}},
        neon);
    MeshBuilder board;
    // The dark panel is 0.18 smaller than the lit box each way, which leaves a neon rim 0.09 wide.
    // The box's face is at -0.12, the panel at -0.14 and the strokes at -0.17.
    board.Glow(1).Box({1.4f, 2.7f, 0.24f}, neon).Glow(0).Append(Panel({1.22f, 2.52f}, kInk, {0, 0, -0.14f}));
    return board.Append(upper, {{0, 0.62f, -0.17f}}).Append(lower, {{0, -0.62f, -0.17f}});
}

/// The wall of a shop's ground floor round its front: only what the windows, awning and sign leave showing.
MeshBuilder ShopWall(Color walls) {
    constexpr float kUnder = 0.15f;  // reaches under the panels, so that no gap shows beside their edges
    MeshBuilder wall;
    // The left strip runs from -2.5 to -1.95 while the window starts at -2.1, so 0.15 of the strip
    // is hidden.
    for (float x : {-2.3f + kUnder / 2, 2.3f - kUnder / 2})
        wall.Append(Panel({0.4f + kUnder, 3.45f}, walls, {x, 1.725f, 0}));
    return wall.Append(Panel({4.2f, 0.3f + kUnder}, walls, {0, (0.3f + kUnder) / 2, 0}))
        .Append(Panel({4.2f, 0.95f + 2 * kUnder}, walls, {0, 2.475f, 0}));
}

MeshBuilder ShopFront(Color awning, Color neon) {
    MeshBuilder front;
    front.Glow(1)
        .Append(Panel({4.2f, 1.7f}, kLamplight, {0, 1.15f, -0.12f}))
        .Append(Panel({4.4f, 0.7f}, neon, {0, 3.3f, -0.14f}));
    for (float x : {-1.2f, 0.0f, 1.2f}) front.Append(Panel({0.7f, 0.26f}, kWhite, {x, 3.3f, -0.17f}));
    front.Glow(0.4f);
    for (int stripe = 0; stripe < 6; ++stripe) {
        const float left = stripe * 0.8f - 2.4f, right = left + 0.8f;
        front.Quad({left, 2, -1}, {left, 2.8f, -0.1f}, {right, 2.8f, -0.1f}, {right, 2, -1},
                   stripe % 2 ? kSnow : awning);
    }
    return front;
}

}  // namespace

MeshBuilder PalaceGate() {
    MeshBuilder gate = Gateway({19, 10.2f, 4.6f}, {11, 9}, kGranite, Rgb(0xB3A3BD));
    gate.Append(Block({19.4f, 0.6f, 5}, Rgb(0xB3A3BD), {0, 10, 0}));
    gate.Append(Hall({14, 2.2f, 3.8f}, kPalace), {{0, 10.6f, 0}})
        .Append(Hall({11.5f, 2.4f, 3.4f}, kPalace), {{0, 13.2f, 0}});
    // The wing's inner end, 15 - 5.5 = 9.5, meets the gate's side at 19 / 2. It is built for +x
    // alone and mirrored at the end.
    MeshBuilder wing = Block({11, 4, 2}, kGranite, {15, 0, 0});
    wing.Append(SweptRoof({12, 1.1f, 3.2f}, kPalace.tiles, kPalace.eaves), {{15, 4, 0}});
    wing.Glow(0.7f)
        .Append(Panel({1.5f, 4.4f}, kPalace.posts, {7.8f, 6.4f, -2.36f}))
        .Disc(0.5f, kSun, {{7.8f, 7.2f, -2.4f}, {-90, 0, 0}});
    return gate.Append(BothSides(wing));
}

MeshBuilder Hanok() {
    constexpr Timberwork kHouse{.tiles = kPalace.tiles, .eaves = kBark, .posts = Rgb(0x9A5B45), .walls = Rgb(0xFBEEDC)};
    MeshBuilder house = Block({6, 0.6f, 4.2f}, kGranite);
    house.Append(Hall({5, 2.4f, 3.2f}, kHouse), {{0, 0.6f, 0}});
    // The wall starts 0.9 m from the middle, so with its mirror image it leaves a gap of 1.8 m as
    // the entrance.
    return house.Append(BothSides(Block({2.4f, 1, 0.4f}, kGranite, {2.1f, 0, -2.9f})
                                      .Append(Block({2.6f, 0.2f, 0.7f}, kHouse.tiles, {2.1f, 1, -2.9f}))));
}

MeshBuilder GlassTower(float height, RandomStream& random, float storey, Flanks flanks) {
    constexpr std::array kWalls{Rgb(0x4A56B0), Rgb(0x5B4CA8), Rgb(0x3C68B0), Rgb(0x6A62BE)};
    const Color walls = AnyOf(kWalls, random), neon = AnyOf(kNeon, random);
    MeshBuilder tower = Highrise({6, height, 6}, walls, Lerp(walls, kCyan, 0.28f),
                                 {kLamplight, kLamplight, Rgb(0xBFF1FF)}, random, storey, flanks);
    tower.Cone(0.14f, 4, kSnow, {{0, height, 0}}, 3);
    return tower.Glow(1).Append(Block({6.2f, 0.3f, 6.2f}, neon, {0, height - 0.5f, 0}).DropFacing(kUp)).Glow(0);
}

MeshBuilder Shop(RandomStream& random) {
    constexpr std::array kWalls{Rgb(0xD98E9C), Rgb(0x8E9BDD), Rgb(0xE0B79A), Rgb(0x7DBDC2)};
    const Color walls = AnyOf(kWalls, random), awning = AnyOf(kNeon, random);
    // The ground floor's walls are drawn only where its fronts leave them bare, and as a plain wall on the right, which
    // never faces the track. The upper floors reach down behind the top of the sign, so that nothing shows past its
    // edge.
    MeshBuilder shop = Block({5, 3.45f, 5}, walls).DropFacing(kUp).DropFacing(kBack).DropFacing(kLeft);
    // The upper floors start at 3.45, which is 0.2 below the sign's top edge at 3.65; the extra
    // 0.25 makes up for the part that is hidden.
    shop.Append(
        Highrise({5, random.Range(3.5f, 6) + 0.25f, 5}, walls, kSteel, {kLamplight}, random, 1.6f, Flanks::Left),
        {{0, 3.45f, 0}});
    // One front serves both sides, so they share their awning and neon. The wall's -0.05 and the
    // -2.45 below add up to -2.5, the plane of the block's dropped faces.
    const MeshBuilder front = ShopFront(awning, AnyOf(kNeon, random)).Append(ShopWall(walls), {{0, 0, -0.05f}});
    return shop.Append(front, {{0, 0, -2.45f}}).Append(front, {{-2.45f, 0, 0}, {0, 90, 0}});
}

MeshBuilder NameSign(Color neon) {
    // The board is 2.7 * 1.5 = 4.05 m tall round a centre at 5, so its lower edge is at 2.975 and
    // the 3 m mast just reaches into it.
    return Block({0.25f, 3, 0.25f}, kSteel).Append(NameBoard(neon), {{0, 5, 0}, kZero, Vec3(1.5f)});
}

MeshBuilder StreetLamp() {
    MeshBuilder lamp;
    lamp.Limb(kZero, {0, 4.6f, 0}, 0.13f, 0.08f, kSteel, 4).Limb({0, 4.5f, 0}, {-0.9f, 5, 0}, 0.07f, 0.06f, kSteel, 3);
    return lamp.Glow(1)
        .Sphere(0.3f, kLamplight, {{-0.9f, 4.75f, 0}}, 5)
        .Disc(0.85f, Rgb(0xB9A3C4), {{0, 0.05f, 0}}, 8)
        .Glow(0);
}

MeshBuilder Ginkgo(int seed) {
    return LeafyTree(Rgb(0xF0A73A), Rgb(0xFFDF6B), seed, kBark, 5);
}

MeshBuilder Bus(Color paint) {
    MeshBuilder bus;
    bus.BevelBox({2.2f, 2.3f, 6}, 0.25f, paint, {{0, 1.5f, 0}}).Append(Block({1.4f, 0.25f, 3}, kSnow, {0, 2.65f, 0}));
    MeshBuilder side;
    // Turned on its side, a wheel runs from 0.85 to 1.15, just past the bus's side at 1.1. Its
    // centre is one radius up, so it touches the ground.
    for (float z : {-1.9f, 1.9f}) side.Cylinder(0.45f, 0.3f, kInk, {{0.85f, 0.45f, z}, {0, 0, -90}});
    side.Glow(1).Append(Panel({0.4f, 0.25f}, kWhite, {0.6f, 0.9f, -3.02f}));
    for (float z : {-1.95f, -0.65f, 0.65f, 1.95f})
        side.Append(Panel({1.1f, 0.8f}, kLamplight), {{1.12f, 1.9f, z}, {0, -90, 0}});
    return bus.Append(BothSides(side)).Glow(1).Append(Panel({1.6f, 0.9f}, Rgb(0xBFF1FF), {0, 1.85f, -3.02f})).Glow(0);
}

MeshBuilder FestivalLights() {
    std::vector<MeshBuilder> lanterns;
    for (Color neon : kNeon) lanterns.push_back(PaperLantern(neon, kSnow));
    // The masts must stand at the garland's half width of 6; they end 0.3 above its 11.
    return Garland(6, 11, 9, lanterns)
        .Append(BothSides(MeshBuilder().Limb({6, 0, 0}, {6, 11.3f, 0}, 0.16f, 0.1f, kSteel, 4)));
}

MeshBuilder HillTower() {
    constexpr Color kWoods = Rgb(0x35708C);
    MeshBuilder tower;
    // Roughened before the tower is added, so that the tower stays smooth.
    tower.Lathe({{5.5f, 0}, {4, 1.7f}, {2, 3.1f}, {0.7f, 3.6f}}, kWoods, {}, 9).DropFacing(kDown).Roughen(0.22f);
    tower.Glow(0.6f).Lathe({{0.7f, 3.3f}, {0.7f, 3.9f}, {0.28f, 4}, {0.2f, 6.8f}, {0.62f, 7.05f}}, kSnow);
    // Each part starts where the one below ends: 7.05 + 0.3 = 7.35, then 7.55, 7.77 and 9.
    // Changing one height means shifting all that stands above it.
    tower.Glow(1).Cylinder(0.66f, 0.3f, kCyan, {{0, 7.05f, 0}}).Cylinder(0.56f, 0.2f, kSnow, {{0, 7.35f, 0}});
    tower.Cylinder(0.48f, 0.22f, kPink, {{0, 7.55f, 0}}).Lathe({{0.36f, 7.77f}, {0.12f, 8.1f}, {0.08f, 9}}, kSnow);
    return tower.Cone(0.09f, 1, kCoral, {{0, 9, 0}}, 4).Glow(0);
}

}  // namespace seoul
