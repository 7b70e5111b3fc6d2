#include "content/models/scenery/Plot.h"

#include "content/models/scenery/Terrain.h"
#include "content/track/TrackMeasures.h"

namespace scenery {
namespace {

constexpr int kRows = 5;            // of terrain facets in a slice
constexpr float kBumpiness = 0.3f;  // as a share of the height above the track's own bank
constexpr float kShadowLift = 0.04f;
constexpr int kTries = 8;
constexpr float kRoundShadowsWithin = 13;  // metres from the middle

}  // namespace

Plot::Plot(MeshBuilder& mesh, RandomStream& random, Land land) : mesh(mesh), random(random), land(std::move(land)) {
    AddTerrain(-1);
    AddTerrain(1);
}

void Plot::Place(const MeshBuilder& model, Spot spot) {
    const float reach = spot.radius * spot.scale, height = HeightAt(spot.x);
    mesh.Append(model, {{spot.x, height, spot.z}, {0, spot.yaw, 0}, Vec3(spot.scale)});
    taken.push_back(spot);

    const float shadowX = spot.x - reach * 0.2f;
    const bool level = HeightAt(shadowX - reach) == height && HeightAt(shadowX + reach) == height;
    if (spot.shadow && level && std::abs(shadowX) - reach > track::kOuterHalfWidth) {
        // Far out, where a shadow is small on the screen, fewer sides do.
        const int sides = std::abs(shadowX) <= kRoundShadowsWithin ? 8 : 6;
        mesh.Disc(reach, land.shadow, {{shadowX, height + kShadowLift, spot.z}}, sides);
    }
}

void Plot::PlaceBeside(const MeshBuilder& model, Spot spot) {
    const float side = random.Value() < 0.5f ? -1 : 1;
    spot.x *= side;
    spot.yaw *= side;
    if (!HasRoom(spot)) {
        spot.x = -spot.x;
        spot.yaw = -spot.yaw;
    }
    Place(model, spot);
}

void Plot::PlacePair(const MeshBuilder& model, Spot spot) {
    Place(model, spot);
    spot.x = -spot.x;
    spot.yaw = -spot.yaw;
    Place(model, spot);
}

void Plot::Span(const MeshBuilder& model, float z, float halfWidth, float footRadius) {
    mesh.Slot(track::kOverheadSlot).Append(model, {{0, 0, z}}).Slot(0);
    Reserve(halfWidth, z, footRadius);
}

void Plot::Reserve(float halfWidth, float z, float radius) {
    for (float x : {-halfWidth, halfWidth}) taken.push_back({x, z, radius});
}

void Plot::Scatter(const MeshBuilder& model, const Scattering& how) {
    const MeshBuilder mirrored = how.mirrored ? MeshBuilder().Append(model, kMirrored) : MeshBuilder();
    float side = random.Value() < 0.5f ? -1 : 1;
    for (int placed = 0; placed < how.count; ++placed, side = -side) {
        for (int tried = 0; tried < kTries; ++tried) {
            const Spot spot{.x = side * random.Range(how.nearest, how.farthest),
                            .z = random.Range(how.radius / 2, track::kSliceLength - how.radius / 2),
                            .radius = how.radius,
                            .yaw = side * random.Range(how.turn < 180 ? 0 : -180, how.turn),
                            .scale = random.Range(how.smallest, how.largest),
                            .shadow = how.shadows};
            if (!HasRoom(spot)) continue;
            Place(how.mirrored && side < 0 ? mirrored : model, spot);
            break;
        }
    }
}

void Plot::AddTerrain(float side) {
    // Only the inner rows are bumpy, so that any slice fits any other. Bumps only rise: nothing placed hangs in the
    // air.
    std::vector<std::vector<Vec3>> rows(kRows + 1);
    for (int row = 0; row <= kRows; ++row) {
        for (Vec2 point : land.section) {
            const float room = row % kRows == 0 ? 0 : std::max(point.y - land.section.front().y, 0.0f);
            rows[row].emplace_back(point.x, point.y + std::min(room * kBumpiness, 1.2f) * random.Value(),
                                   track::kSliceLength * row / kRows);
        }
    }
    // A point of the section that lies level with both its neighbours, no higher than the track's bank, is never
    // bumped, so the facets on either side of it lie in one plane and are drawn as one. Every facet still draws its
    // colour, so that what is scattered afterwards lands where it always did.
    const float base = land.section.front().y;
    std::vector<size_t> corners{0};
    for (size_t i = 1; i + 1 < land.section.size(); ++i) {
        const float y = land.section[i].y;
        const bool level = y <= base && land.section[i - 1].y == y && land.section[i + 1].y == y;
        if (!level) corners.push_back(i);
    }
    corners.push_back(land.section.size() - 1);
    MeshBuilder terrain;
    const auto facet = [&] { return Lerp(land.color, land.otherColor, random.Value()); };
    for (int row = 0; row < kRows; ++row) {
        const auto &near = rows[row], &far = rows[row + 1];
        std::vector<Color> colors;
        for (size_t i = 1; i < near.size(); ++i) colors.insert(colors.end(), {facet(), facet()});
        for (size_t c = 1; c < corners.size(); ++c) {
            const size_t from = corners[c - 1], to = corners[c];
            terrain.Triangle(near[from], far[from], far[to], colors[2 * from])
                .Triangle(near[from], far[to], near[to], colors[2 * from + 1]);
        }
    }
    mesh.Append(terrain, {.scale = {side, 1, 1}});
}

float Plot::HeightAt(float x) const {
    const auto outer = std::ranges::upper_bound(land.section, std::abs(x), {}, [](Vec2 point) { return point.x; });
    if (outer == land.section.begin()) return outer->y;
    if (outer == land.section.end()) return land.section.back().y;
    return Lerp(outer[-1].y, outer->y, InverseLerp(outer[-1].x, outer->x, std::abs(x)));
}

bool Plot::HasRoom(const Spot& spot) const {
    return std::ranges::none_of(taken, [&](const Spot& other) {
        return std::hypot(other.x - spot.x, other.z - spot.z) < other.radius * other.scale + spot.radius * spot.scale;
    });
}

}  // namespace scenery
