/*
 * Builds walls, openings and turned shapes from outlines and profiles given as (radius, height),
 * bottom first. HalfArch supplies the curve for both Archway and the shell of Dome, and
 * ArchedPanel makes the windows of Dome. Each builder is returned by value, so nothing is shared
 * between calls.
 */
#include "content/models/scenery/Masonry.h"

#include "content/Palette.h"
#include "content/models/scenery/Terrain.h"

namespace scenery {
namespace {

/// A quarter of an ellipse, from its side at `springing` up to its crown.
std::vector<Vec2> HalfArch(float halfWidth, float springing, float crown, int steps) {
    std::vector<Vec2> points;
    for (int i = 0; i < steps; ++i) {
        const float angle = kPi / 2 * i / steps;
        points.emplace_back(halfWidth * std::cos(angle), springing + (crown - springing) * std::sin(angle));
    }
    // Set outright, because the cosine of a quarter turn may miss 0 by a rounding error, and
    // mirrored halves meet here.
    points.emplace_back(0, crown);
    return points;
}

}  // namespace

MeshBuilder ArchedPanel(Vec2 size, Color color, Vec3 foot) {
    const float x = size.x / 2, shoulder = size.y - x * 0.8f;
    return MeshBuilder().Polygon(
        {{-x, 0}, {-x, shoulder}, {-x * 0.45f, size.y}, {x * 0.45f, size.y}, {x, shoulder}, {x, 0}}, color, {foot});
}

MeshBuilder Archway(Vec3 size, Vec2 opening, Color stone, Color lining) {
    constexpr float kWaterline = -2, kLining = 0.5f;
    const auto arch = [&](float margin) {
        std::vector<Vec2> points =
            HalfArch(opening.x / 2 + margin, opening.y - opening.x * 0.4f, opening.y + margin, 5);
        points.insert(points.begin(), {opening.x / 2 + margin, kWaterline});
        return points;
    };
    // The lining runs up the inner outline and back down the outer one, so it must be joined
    // before `wall` gets its corners. An opening 5 wide and 4 high springs at y = 2, with the
    // lining's crown at 4.5.
    std::vector<Vec2> wall = arch(kLining), frame = arch(0);
    frame.insert(frame.end(), wall.rbegin(), wall.rend());
    wall.insert(wall.end(), {{0, size.y}, {size.x / 2, size.y}, {size.x / 2, kWaterline}});
    return BothSides(MeshBuilder().Extrude(wall, size.z, stone).Extrude(frame, size.z + 0.3f, lining));
}

MeshBuilder Dome(float radius, Color shell, Color drum, Color windows, Color finial) {
    constexpr int kSides = 10;
    MeshBuilder dome;
    dome.Lathe({{1, 0}, {1, 0.65f}, {1.1f, 0.75f}}, drum, {}, kSides)
        .Lathe(HalfArch(1, 0.75f, 1.8f, 4), shell, {}, kSides);
    dome.DropFacing(kDown, 10);
    // Windows keep to the 36 degrees that each of the ten sides spans.
    for (float yaw : {-72.0f, -36.0f, 0.0f, 36.0f, 72.0f}) {
        dome.Append(ArchedPanel({0.22f, 0.42f}, windows, {0, 0.14f, -1.01f}), {.rotation = {0, yaw, 0}});
    }
    dome.Lathe({{0.12f, 1.75f}, {0.05f, 1.95f}, {0.13f, 2.08f}, {0, 2.4f}}, finial, {}, 4);
    return MeshBuilder().Append(dome, {.scale = Vec3(radius)});
}

MeshBuilder Banded(const std::vector<Vec2>& profile, const std::vector<Color>& colors, int sides) {
    return MeshBuilder().Lathe(profile, kWhite, {}, sides).Paint([&](Vec3 center, Vec3, Color) {
        // Heights must rise along the profile. With heights 0, 1, 2, 3 a face centred at 1.5 stops
        // at the third point and takes colour 1.
        const auto above =
            std::find_if(profile.begin() + 1, profile.end() - 1, [&](Vec2 point) { return point.y > center.y; });
        return colors[(above - profile.begin() - 1) % colors.size()];
    });
}

MeshBuilder Bell() {
    return MeshBuilder()
        .Glow(0.3f)
        .Lathe({{0.48f, -1}, {0.3f, -0.7f}, {0.25f, -0.3f}, {0, 0}}, palette::kSun, {}, 6)
        .Glow(0);
}

}  // namespace scenery
