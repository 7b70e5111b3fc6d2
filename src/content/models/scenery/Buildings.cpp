/*
 * Builds scenery from a few flat and boxy pieces: walls with posts or windows, swept roofs, and
 * the halls, towers, gates and hangings made of them. Wall details are made facing -z with their
 * foot at y = 0, then turned and moved onto each side of a block, a little before its surface so
 * that the two do not flicker. Larger buildings stack the smaller ones, as the pagoda does with
 * halls.
 */
#include "content/models/scenery/Buildings.h"

#include "content/Palette.h"
#include "content/models/scenery/Terrain.h"

namespace scenery {
namespace {

/// Eight points round a roof, clockwise from above: the corners, raised by `curl`, and the middles of the sides.
std::array<Vec3, 8> RoofRing(float x, float y, float z, float curl) {
    // Draws the middles of the sides inwards while the corners rise, so the eaves curve both from
    // above and from the front. With no curl the ring is a level rectangle.
    const float pinch = curl * 0.3f;
    return {Vec3{0, y, z - pinch}, {x, y + curl, z},   {x - pinch, y, 0}, {x, y + curl, -z},
            {0, y, pinch - z},     {-x, y + curl, -z}, {pinch - x, y, 0}, {-x, y + curl, z}};
}

/// A wall of a hall, `width` across and seen from -z.
MeshBuilder HallFront(float width, float height, const Timberwork& colors) {
    // Whole bays of at least 1.5 m, or a single one on a narrower wall: a width of 3.6 gives 2
    // bays of 1.8.
    const int bays = std::max(1, static_cast<int>(width / 1.5f));
    const float bay = width / bays;
    MeshBuilder front = Panel({width, height * 0.16f}, colors.posts, {0, height * 0.92f, -0.03f});
    for (int i = 0; i <= bays; ++i) {
        const float x = i * bay - width / 2;
        // The outermost posts are moved in to 0.1 from the wall's ends. Being 0.13 to each side,
        // they still reach 3 cm round the corner. They stand 1 cm before beam and windows, so
        // crossing pieces do not share a plane.
        front.Append(Panel({0.26f, height}, colors.posts,
                           {std::clamp(x, 0.1f - width / 2, width / 2 - 0.1f), height / 2, -0.04f}));
        // There is one post more than there are windows.
        if (i == bays) break;
        front.Glow(0.8f)
            .Append(Panel({bay * 0.45f, height * 0.36f}, kLamplight, {x + bay / 2, height * 0.46f, -0.03f}))
            .Glow(0);
    }
    return front;
}

MeshBuilder Windows(float width, float height, float storey, Color glass, const std::vector<Color>& lights,
                    RandomStream& random) {
    const int columns = std::max(1, static_cast<int>(width / storey));
    const float pitch = width * 0.9f / columns;
    MeshBuilder windows;
    std::vector<Color> colors(columns);
    // Stops half a storey below the top: with a height of 10 and storeys of 3, the rows are at
    // 2.4, 5.4 and 8.4.
    for (float y = storey * 0.8f; y < height - storey / 2; y += storey) {
        for (Color& color : colors) {
            const bool lit = random.Value() < 0.55f;
            // `lights` must not be empty. A dark pane draws one random number and a lit one two,
            // so changes here shift everything later taken from the same stream.
            color = lit ? lights[random.Int(0, static_cast<int>(lights.size()))] : glass;
        }
        // Neighbouring panes of one colour make one pane.
        for (int first = 0, last = 0; first < columns; first = last) {
            for (last = first + 1; last < columns && colors[last] == colors[first]; ++last) {
            }
            // A run of n panes is n - 0.24 pitches wide, which keeps the gap to its neighbours.
            // Its centre is the mean column, measured from the middle: columns 1 and 2 of 4 give
            // 1.5 - 1.5 = 0.
            windows.Glow(colors[first] == glass ? 0.3f : 1)
                .Append(Panel({pitch * (last - first - 0.24f), storey * 0.5f}, colors[first],
                              {((first + last - 1) / 2.0f - (columns - 1) / 2.0f) * pitch, y, -0.04f * storey}));
        }
    }
    return windows;
}

}  // namespace

MeshBuilder Block(Vec3 size, Color color, Vec3 foot) {
    // `foot` is the middle of the underside, which is left out as it rests on something.
    return MeshBuilder().Box(size, color, {foot + kUp * (size.y / 2)}).DropFacing(kDown);
}

MeshBuilder Panel(Vec2 size, Color color, Vec3 center) {
    const Vec3 across(size.x / 2, 0, 0), up(0, size.y / 2, 0);
    // This order of corners makes the panel face -z; callers turn it from there.
    return MeshBuilder().Quad(center - across - up, center - across + up, center + across + up, center + across - up,
                              color);
}

MeshBuilder FourWays(const MeshBuilder& part) {
    MeshBuilder all;
    for (int quarter = 0; quarter < 4; ++quarter) all.Append(part, {.rotation = {0, 90.0f * quarter, 0}});
    return all;
}

MeshBuilder SweptRoof(Vec3 size, Color tiles, Color eaves) {
    const float x = size.x / 2, z = size.z / 2, run = std::min(x, z), curl = size.y * 0.3f, edge = size.y * 0.11f;
    // From the underside of the eaves up to the ridge. The inset is measured by the shorter side,
    // so a roof of 8 by 4 ends in a ridge of 4.16 by 0.16, and a square one almost in a point.
    const std::array rings{RoofRing(x - run * 0.5f, -edge, z - run * 0.5f, 0), RoofRing(x, 0, z, curl),
                           RoofRing(x, edge, z, curl), RoofRing(x - run * 0.5f, size.y * 0.42f, z - run * 0.5f, 0),
                           RoofRing(x - run * 0.96f, size.y, z - run * 0.96f, 0)};
    const std::array colors{eaves, Lerp(tiles, kWhite, 0.45f), tiles, Lerp(tiles, kWhite, 0.08f)};
    MeshBuilder roof;
    for (size_t band = 0; band < colors.size(); ++band) {
        const auto &below = rings[band], &above = rings[band + 1];
        for (size_t i = 0; i < below.size(); ++i) {
            const size_t next = (i + 1) % below.size();
            // Rings list their points in the same order, so equal indices join up and all faces
            // wind alike.
            roof.Quad(below[i], below[next], above[next], above[i], colors[band]);
        }
    }
    // Closes the hole that the last ring leaves. It is a little wider than the hole and its open
    // foot is sunk into the slope.
    return roof.Append(Block({(x - run * 0.9f) * 2, edge * 2, (z - run * 0.9f) * 2}, colors[1], {0, size.y - edge, 0}));
}

MeshBuilder Hall(Vec3 size, const Timberwork& colors) {
    MeshBuilder hall = Block(size, colors.walls);
    const MeshBuilder front = HallFront(size.x, size.y, colors), flank = HallFront(size.z, size.y, colors);
    hall.Append(front, {{0, 0, -size.z / 2}}).Append(front, {{0, 0, size.z / 2}, {0, 180, 0}});
    hall.Append(BothSides(MeshBuilder().Append(flank, {{size.x / 2, 0, 0}, {0, -90, 0}})));
    // Grows with the shorter side: a hall 3.6 square gets 1.38 all round, hence a roof 6.36 wide
    // and 1.86 high.
    const float overhang = std::min(size.x, size.z) * 0.3f + 0.3f;
    return hall.Append(
        SweptRoof({size.x + 2 * overhang, overhang * 1.35f, size.z + 2 * overhang}, colors.tiles, colors.eaves),
        {{0, size.y, 0}});
}

MeshBuilder Pagoda(int storeys, const Timberwork& colors) {
    constexpr float kBase = 0.6f, kStorey = 2.4f;
    // Sunk half a metre, so that uneven ground does not show a gap below it.
    MeshBuilder pagoda = Block({4.6f, kBase + 0.5f, 4.6f}, Rgb(0xC9C4D4), {0, -0.5f, 0});
    for (int storey = 0; storey < storeys; ++storey) {
        // Multiplied before dividing, so this stays in floats: three storeys are 3.6, 3.13 and
        // 2.67 wide.
        const float width = 3.6f - 1.4f * storey / storeys;
        // Each hall starts 0.3 above the walls below and so rises out of the roof beneath it.
        pagoda.Append(Hall({width, kStorey - 0.3f, width}, colors), {{0, kBase + kStorey * storey, 0}});
    }
    return pagoda.Glow(0.4f)
        .Lathe({{0.3f, 0}, {0.1f, 0.4f}, {0.3f, 0.7f}, {0.08f, 1}, {0.22f, 1.3f}, {0, 2.6f}}, palette::kSun,
               {{0, kBase + kStorey * storeys + 0.9f, 0}}, 4)
        .Glow(0);
}

MeshBuilder Gateway(Vec3 size, Vec2 opening, Color stone, Color lining) {
    constexpr float kFooting = -4;  // reaches terrain that lies below the track
    // The right half of an arch, from its foot to the middle of its crown; the margin widens and
    // raises it.
    const auto arch = [&](float margin) {
        const float x = opening.x / 2 + margin, y = opening.y + margin;
        return std::vector<Vec2>{{x, kFooting}, {x, y - 2.6f}, {x - 0.9f, y - 0.9f}, {x - 2.8f, y}, {0, y}};
    };
    std::vector<Vec2> wall = arch(0.5f), frame = arch(0);
    // Up the inner arch and back down the outer one makes a closed strip. This has to come before
    // `wall` gets its outer outline, which would otherwise end up in the frame.
    frame.insert(frame.end(), wall.rbegin(), wall.rend());
    wall.insert(wall.end(), {{0, size.y}, {size.x / 2, size.y}, {size.x / 2 + 0.7f, kFooting}});
    return BothSides(MeshBuilder().Extrude(wall, size.z, stone).Extrude(frame, size.z + 0.3f, lining));
}

MeshBuilder Highrise(Vec3 size, Color walls, Color glass, const std::vector<Color>& lights, RandomStream& random,
                     float storey, Flanks flanks) {
    MeshBuilder tower = Block(size, walls);
    // A smaller block on the roof breaks the skyline.
    tower.Append(Block({size.x * 0.6f, storey * 0.6f, size.z * 0.6f}, Lerp(walls, glass, 0.5f), {0, size.y, 0}));
    tower.Append(Windows(size.x, size.y, storey, glass, lights, random), {{0, 0, -size.z / 2}});
    if (flanks == Flanks::None) return tower;
    // The flank draws from the stream only when it is wanted, so `flanks` also changes what later
    // callers draw. With both flanks, one set of windows serves twice.
    const MeshBuilder flank = Windows(size.z, size.y, storey, glass, lights, random);
    if (flanks == Flanks::Left) return tower.Append(flank, {{-size.x / 2, 0, 0}, {0, 90, 0}});
    return tower.Append(BothSides(MeshBuilder().Append(flank, {{size.x / 2, 0, 0}, {0, -90, 0}})));
}

MeshBuilder PaperLantern(Color paper, Color caps) {
    MeshBuilder lantern;
    lantern.Glow(0.75f).Lathe({{0.16f, -0.72f}, {0.4f, -0.55f}, {0.4f, -0.25f}, {0.16f, -0.08f}}, paper, {}, 6);
    // One thin spindle through the paper shows above it as the cap and below it as a tassel. The
    // top is at the origin, where `Garland` ties it.
    return lantern.Lathe({{0, -1.05f}, {0.11f, -0.7f}, {0.15f, 0}}, caps, {}, 3).Glow(0);
}

MeshBuilder Garland(float halfWidth, float height, int count, const std::vector<MeshBuilder>& ornaments) {
    const auto knot = [&](int i) {
        // Knots 0 and count + 1 are the two ends: three ornaments hang at 0.25, 0.5 and 0.75.
        return Sagging({-halfWidth, height, 0}, {halfWidth, height, 0}, halfWidth * 0.16f, i / (count + 1.0f));
    };
    MeshBuilder garland;
    for (int i = 0; i <= count; ++i) {
        garland.Limb(knot(i), knot(i + 1), 0.035f, 0.035f, palette::kInk, 3);
        // The first knot is a fixing point and stays bare. Ornaments repeat in turn, starting from
        // the second in the list, which must not be empty.
        if (i > 0) garland.Append(ornaments[i % ornaments.size()], {knot(i)});
    }
    return garland;
}

MeshBuilder Flag(float height, Color cloth, Color pole) {
    // All measures scale with the height: on a pole of 10, the pennant spans 6.6 to 9.8 and its
    // tip is 5 out.
    return MeshBuilder()
        .Cylinder(height * 0.022f, height, pole, {}, 4)
        .Glow(0.4f)
        .Extrude({{0, height * 0.98f}, {height * 0.5f, height * 0.83f}, {0, height * 0.66f}}, height * 0.015f, cloth)
        .Glow(0);
}

}  // namespace scenery
