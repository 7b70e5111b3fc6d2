/*
 * Makes ground, strips and islands, mostly by carrying a section along z or by repeating a part.
 * Band is a Sweep with a flat section, while Path follows a spline instead. Strips and streaks lie
 * a little above y = 0 where they would otherwise coincide with the ground, and OnIsland counts on
 * the level top that Island makes.
 */
#include "content/models/scenery/Terrain.h"

#include "content/track/TrackMeasures.h"
#include "engine/math/Random.h"
#include "engine/math/Spline.h"

namespace scenery {

MeshBuilder BothSides(const MeshBuilder& part) {
    // A part should keep to one side of x = 0, since whatever crosses the middle is doubled.
    return MeshBuilder().Append(part).Append(part, kMirrored);
}

MeshBuilder Sweep(const std::vector<Vec2>& section, float length, float step, const std::vector<Color>& colors) {
    // Pieces of one colour in a row are joined up to the longest that still follows the bend closely enough.
    constexpr float kLongestPiece = 4.01f;
    MeshBuilder sweep;
    int piece = 0;
    // The 0.01 stops a rounding error from adding a sliver at the end. `colors` must not be empty.
    // With one colour, a step of 1 and a length of 10, the pieces are 0 to 4, 4 to 8 and 8 to 10.
    while (piece * step < length - 0.01f) {
        const Color color = colors[piece % colors.size()];
        const float near = piece * step;
        float far = std::min(near + step, length);
        ++piece;
        while (piece * step < length - 0.01f && colors[piece % colors.size()] == color &&
               std::min((piece + 1) * step, length) - near <= kLongestPiece) {
            far = std::min(++piece * step, length);
        }
        for (size_t i = 1; i < section.size(); ++i) {
            sweep.Quad({section[i - 1], near}, {section[i - 1], far}, {section[i], far}, {section[i], near}, color);
        }
    }
    return sweep;
}

MeshBuilder Band(float left, float right, float height, float length, float step, const std::vector<Color>& colors) {
    return Sweep({{left, height}, {right, height}}, length, step, colors);
}

MeshBuilder Row(const MeshBuilder& part, float length, float step) {
    MeshBuilder row;
    // Starting half a step in keeps the spacing even across joined lengths, if `length` is a
    // multiple of `step`, which must be above 0.
    for (float z = step / 2; z < length; z += step) row.Append(part, {{0, 0, z}});
    return row;
}

MeshBuilder Streaks(int count, float length, Color color) {
    constexpr float kLift = 0.012f;
    RandomStream random(count);
    MeshBuilder streaks;
    // `count` is for a whole slice; half a slice gets half as many.
    for (int i = 0; i < count * length / track::kSliceLength; ++i) {
        const Vec3 along(random.Range(-0.1f, 0.1f), 0, random.Range(0.5f, 1)), across(random.Range(0.03f, 0.07f), 0, 0);
        // A streak reaches at most 1 m from its centre along z, so it stays within a `length` of 2
        // or more.
        const Vec3 center(random.Range(-0.9f, 0.9f) * track::kHalfWidth, kLift, random.Range(1, length - 1));
        streaks.Quad(center - along, center - across, center + along, center + across, color);
    }
    return streaks;
}

Vec3 Sagging(Vec3 from, Vec3 to, float sag, float share) {
    // A parabola: nothing at either end, 0.75 of `sag` at a quarter of the way and all of it
    // halfway.
    return Lerp(from, to, share) + kDown * (sag * 4 * share * (1 - share));
}

MeshBuilder Island(Color top, Color rim, Color upperRock, Color lowerRock) {
    constexpr int kSides = 11;
    MeshBuilder island;
    island.Lathe({{0, -2.3f}, {1.3f, -1.75f}, {2.3f, -1.05f}, {2.85f, -0.42f}, {3.1f, -0.2f}, {2.9f, 0}}, top, {},
                 kSides);
    // Painted before roughening, so the colours keep to whole rings. The rock blends with depth,
    // and is half and half at y = -1.3.
    island.Paint([&](Vec3 center, Vec3, Color) {
        if (center.y > -0.15f) return top;
        return center.y > -0.42f ? rim : Lerp(upperRock, lowerRock, InverseLerp(-0.7f, -1.9f, center.y));
    });
    island.Roughen(0.13f);
    // Roughening leaves the top uneven, so this has to come after it to level the ground at y = 0.
    return island.Warp([](Vec3 point) { return Vec3(point.x, point.y > -0.14f ? 0 : point.y, point.z); });
}

Placement OnIsland(float x, float z, float scale, float yaw) {
    return {{x, 0, z}, {0, yaw, 0}, Vec3(scale)};
}

MeshBuilder Path(const std::vector<Vec2>& points, float width, Color color, Color otherColor) {
    constexpr int kPieces = 14;
    std::vector<Vec3> course;
    for (Vec2 point : points) course.emplace_back(point.x, 0.015f, point.y);
    const Spline spline(course);
    const auto edge = [&](int piece, float side) {
        const float share = static_cast<float>(piece) / kPieces;
        // For a course along +z the cross product points to +x, so side -1 is the left edge.
        // Neighbouring pieces ask for the same edge and meet without a gap.
        return spline.Point(share) + Cross(kUp, spline.Direction(share)) * (side * width / 2);
    };
    MeshBuilder path;
    for (int i = 0; i < kPieces; ++i) {
        path.Quad(edge(i, -1), edge(i + 1, -1), edge(i + 1, 1), edge(i, 1), i % 2 ? otherColor : color);
    }
    return path;
}

}  // namespace scenery
