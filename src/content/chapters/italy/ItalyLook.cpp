#include "content/chapters/italy/ItalyLook.h"

#include "content/chapters/italy/ItalyModels.h"
#include "content/models/scenery/Scenery.h"

using namespace italy;
using namespace palette;
using namespace scenery;
using namespace track;

namespace {

constexpr float kWaterLevel = -0.45f;
constexpr float kHouseRow = 13;  // metres from the middle to the middles of the houses
constexpr Color kQuay = Rgb(0xF0EAEC), kRosyStone = Rgb(0xDFD2DF);

/// Leaves out the faces of a model that stands on the side `side` of the track which look away from the track or
/// ahead along it, where nobody riding ever sees them.
MeshBuilder SeenFromTrack(MeshBuilder model, float side) {
    return model.Filter([side](Vec3, Vec3 normal) {
        const float away = normal.x * side;
        return normal.y > 0.5f || (away < 0.9f && normal.z < 0.9f && (away < 0.3f || normal.z < 0.3f));
    });
}

/// Pale diamonds on rosy stone, one to a lane and 2 m long. The rosy ones lie between the lanes and the courses, and
/// each diamond is one quad, halved or quartered where the paving ends.
MeshBuilder DiamondPaving(float length) {
    constexpr float kHalf = kHalfWidth / kLaneCount;
    const auto inside = [&](Vec2 point) {
        return std::abs(point.x) < kHalfWidth + 0.01f && point.y > -0.01f && point.y < length + 0.01f;
    };
    MeshBuilder paving;
    const auto diamond = [&](float x, float z, Color color) {
        const std::array corners{Vec2{x, z - 1}, Vec2{x - kHalf, z}, Vec2{x, z + 1}, Vec2{x + kHalf, z}};
        const auto outside = std::count_if(corners.begin(), corners.end(), [&](Vec2 c) { return !inside(c); });
        std::vector<Vec3> points;  // clockwise, seen from above
        bool centred = false;
        for (Vec2 corner : corners) {
            if (inside(corner)) {
                points.emplace_back(corner.x, 0, corner.y);
            } else if (outside == 2 && !centred) {
                // A quarter keeps its middle in place of the two corners that it loses.
                points.emplace_back(x, 0, z);
                centred = true;
            }
        }
        if (points.size() == 4) paving.Quad(points[0], points[1], points[2], points[3], color);
        if (points.size() == 3) paving.Triangle(points[0], points[1], points[2], color);
    };
    const int courses = static_cast<int>(std::lround(length / 2));
    for (int course = 0; course <= courses; ++course) {
        for (int lane = 0; lane <= kLaneCount; ++lane) {
            diamond(2 * lane * kHalf - kHalfWidth, 2.0f * course, kRosyStone);
            if (lane < kLaneCount && course < courses) {
                diamond((2 * lane + 1) * kHalf - kHalfWidth, 2.0f * course + 1, kQuay);
            }
        }
    }
    return paving;
}

void AddGround(MeshBuilder& mesh, float length) {
    mesh.Append(DiamondPaving(length));
    // The side towards the water faces away from the track.
    MeshBuilder edge =
        Sweep({{kHalfWidth, 0}, {kHalfWidth, 0.16f}, {kOuterHalfWidth, 0.16f}}, length, 2, {kMarble, Rgb(0xF0DCCB)});
    edge.Slot(1).Append(Band(kHalfWidth - 0.2f, kHalfWidth, 0.012f, length, 2, {kWhite})).Slot(0);
    edge.Append(Row(SeenFromTrack(StripedPole(kWhite, 1), 1).DropFacing(kDown), length, 10),
                {{kOuterHalfWidth + 0.1f, kWaterLevel - 0.1f, 0}});
    mesh.Append(BothSides(edge));
}

/// The houses along one side, but for the middle two where `gap` leaves room for a sight.
void AddHouses(MeshBuilder& mesh, RandomStream& random, float side, bool gap) {
    struct House {
        float set = 0;  // metres further from the canal than the row
        int storeys = 0;
        float scale = 1;
    };
    const int firstColor = random.Int(0, 7);
    std::optional<House> before;  // the nearer one, which stands against this one's front
    for (int i = 0; i < 4; ++i) {
        if (gap && i < 3) continue;
        House house{.set = random.Range(0, 1.2f)};
        house.scale = random.Range(0.95f, 1.15f);
        house.storeys = random.Int(2, 4);
        std::optional<Neighbour> neighbour;
        if (before) {
            neighbour = Neighbour{.top = WallHeight(before->storeys) * before->scale / house.scale,
                                  .openTo = before->set - house.set - kHouseWidth / 2};
        }
        const Vec3 foot{side * (kHouseRow + house.set), kWaterLevel, (i + 0.5f) * kHouseWidth};
        mesh.Append(SeenFromTrack(CanalHouse(house.storeys, firstColor + 3 * i, neighbour), 1),
                    {foot, kZero, {side, house.scale, 1}});
        before = house;
    }
}

/// On the side where the houses leave a gap.
void AddSight(MeshBuilder& mesh, Plot& plot, int variant, float side) {
    const auto onSquare = [&](const MeshBuilder& model, float x, float radius) {
        mesh.Append(Row(SeenFromTrack(Block({9, 0.6f, 3.75f}, kQuay), side), 15, 3.75f), {{side * 13, kWaterLevel, 0}});
        plot.Place(SeenFromTrack(model, side), {.x = side * x, .z = 9, .radius = radius, .shadow = false});
    };
    // clang-format off
    switch (variant) {
        case 0: case 5: return onSquare(BellTower(), 10.8f, 2.4f);
        case 1: case 6: return plot.Span(CoveredBridge(), 10, 9.5f, 1.5f);
        case 2: return onSquare(Basilica(), 13.4f, 5);
        case 3: case 8: plot.Span(Bunting(), 4, 8.6f, 0.2f);
                return plot.Span(Bunting(), 16, 8.6f, 0.2f);
        default: return plot.Place(Footbridge(), {.x = side * 8.3f, .z = 17.5f, .radius = 1.5f, .shadow = false});
    }
    // clang-format on
}

void AddScenery(MeshBuilder& mesh, RandomStream& random, int variant) {
    Plot plot(mesh, random,
              {.section = {{kOuterHalfWidth, kWaterLevel}, {8, kWaterLevel}, {12, kWaterLevel}, {100, kWaterLevel}},
               .color = kCanal,
               .otherColor = Rgb(0x5CC6C6)});
    mesh.Append(Wavelets(18, 6, 10.5f, kWaterLevel, Rgb(0xC9F0E4), random));
    const float sightSide = variant % 2 ? -1 : 1;
    mesh.Append(SeenFromTrack(QuayLamp(), sightSide).DropFacing(kDown, 1),
                {{sightSide * (kHalfWidth + 0.35f), 0.16f, 10}});
    const bool square = variant == 0 || variant == 2 || variant == 5;
    AddSight(mesh, plot, variant, sightSide);
    AddHouses(mesh, random, sightSide, square);
    AddHouses(mesh, random, -sightSide, false);
    // The camera looks down on the gondola: the undersides of the gondolier, his hat and the seats never show.
    plot.Place(
        Gondola(variant % 3 ? kCoral : Rgb(0x4F73E0)).DropFacing(kDown, 40),
        {.x = -sightSide * 8, .z = random.Range(6, 10), .yaw = -sightSide * 30, .scale = 1.15f, .shadow = false});
}

void AddRooftops(SceneObject& holder) {
    MeshBuilder town = HorizonRing(72, kSkylineNear, [](RandomStream& random, int index) {
        if (index % 12 == 6) return MeshBuilder().Append(Basilica(), {.scale = Vec3(1.7f)});
        return HouseShell({random.Range(11, 15), random.Range(8, 13), 8}, index);
    });
    town.Append(Basilica(), OnHorizon(-5, 200, 3, 2.5f)).Append(BellTower(), OnHorizon(3.5f, 200, 0, 2.1f));
    AddSkyline(holder, town, 0.22f, 13);
    AddSkyline(holder, MeshBuilder().Append(SkyDisc(20, Rgb(0xFFF0B8), Rgb(0xFFD49A)), OnHorizon(0, 340, 36)), 0, 0);
    const auto cloud = [](RandomStream& random, int index) {
        return MeshBuilder().Append(Cloud(Rgb(0xFFD0B8), index), {{0, random.Range(42, 70), 0}, kZero, {6, 2, 2}});
    };
    AddSkyline(holder, HorizonRing(12, 270, cloud), 0.1f, 0);
}

void AddDoves(SceneObject& holder) {
    static const MeshPtr dove = Bird(kWhite, Rgb(0xDCD9F2)).Build();
    ParticleSystem& doves = AddFlight(holder, dove, 4, 3.5f);
    doves.size = {0.9f, 1.3f};
    doves.flutter = 0.4f;
    ParticleSystem& feathers = AddDrift(holder, 16, {0.5f, -0.7f, 0});
    feathers.look = ParticleSystem::Look::Leaf;
    feathers.size = {0.14f, 0.22f};
    feathers.spin = {60, 160};
}

void AddIsland(MeshBuilder& mesh) {
    mesh.Append(Island(kQuay, Rgb(0xE3957A), Rgb(0xD97F6B), Rgb(0x8A5A9E)));
    mesh.Append(Path({{-2.5f, -0.75f}, {-1.1f, -1.3f}, {0.6f, -1.55f}, {2.25f, -1.2f}}, 1.2f, kCanal, Rgb(0x5CC6C6)));
    mesh.Append(BellTower(), OnIsland(0.75f, 0.9f, 0.15f, 15)).Append(Basilica(), OnIsland(-0.65f, 1.2f, 0.17f, -10));
    mesh.Append(CanalHouse(3, 1), {{-1.95f, 0, 0.55f}, {0, -20, 0}, {-0.17f, 0.17f, 0.17f}})
        .Append(CanalHouse(3, 0), OnIsland(1.75f, 0.7f, 0.17f, 10))
        .Append(CanalHouse(2, 3), OnIsland(2.05f, -0.1f, 0.14f, 10));
    mesh.Append(Footbridge(), OnIsland(-1.35f, -1.2f, 0.25f, -58))
        .Append(Gondola(kCoral), OnIsland(0.7f, -1.6f, 0.27f, 85));
    for (Vec2 pole : {Vec2{-0.3f, -2.1f}, {1.75f, -1.85f}, {0.1f, -0.85f}}) {
        mesh.Append(StripedPole(kCoral), {{pole.x, 0, pole.y}, kZero, {0.33f, 0.24f, 0.33f}});
    }
}

}  // namespace

ChapterLook ItalyLook() {
    return {
        .moods = {{{Rgb(0xE8304F), Rgb(0x9A62D6), Rgb(0xFF9F85), Rgb(0xFFCBA4)},
                   {Rgb(0xFFC21F), Rgb(0xB070D0), Rgb(0xFFB673), Rgb(0xFFD9A0)},
                   {Rgb(0x25C47A), Rgb(0x8873E0), Rgb(0xFFAF94), Rgb(0xFFDBB0)},
                   {Rgb(0x5C3FD9), Rgb(0x7A55D0), Rgb(0xF79C9E), Rgb(0xFFC7B0)}}},
        .fever = Rgb(0x2FD3F0),
        .bend = {{38, 2}, {-8, 8}, {-42, 0}, {-5, -12}, {30, 6}},
        .horizonDrop = 26,
        .light = {.toSun = {-0.3f, 0.68f, -0.67f}, .sun = {1.07f, 1, 0.93f}, .shade = {0.74f, 0.64f, 0.86f}},
        .surface = kQuay,
        .trim = kBrick,
        .pit = Rgb(0x2E93A3),
        .shadow = Rgb(0x6B3F85, 0.28f),
        .ground = AddGround,
        .scenery = AddScenery,
        .skyline = AddRooftops,
        .air = AddDoves,
        .island = AddIsland,
    };
}
