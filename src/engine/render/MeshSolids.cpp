/*
 * Builds the solids out of rings of points: `AddBand` joins two rings and `AddCap` closes one.
 * Spheres, cylinders, cones and limbs are all profiles turned by `AddLathe`, while `Extrude` and
 * `Polygon` cut a flat outline into triangles. Everything ends in `AddFace`, which places the face
 * and merges coincident corners, so rings may shrink to a point. The order of a ring's points
 * decides which way its faces look, which is why caps that face down or back are reversed.
 */
#include "engine/render/MeshBuilder.h"

namespace {

using Ring = std::vector<Vec3>;

/// Level, and clockwise from above. A side, not a corner, faces +z.
Ring Circle(float radius, float height, int sides) {
    Ring ring(sides);
    for (int i = 0; i < sides; ++i) {
        // The half step puts corners on both sides of +z: four sides give 45, 135, 225 and 315
        // degrees. `radius` reaches the corners; the middle of a side lies nearer, at 0.92 of it
        // for eight sides.
        const float angle = 2 * kPi * (i + 0.5f) / sides;
        ring[i] = {radius * std::sin(angle), height, radius * std::cos(angle)};
    }
    return ring;
}

/// A level rectangle with its corners cut off, clockwise from above.
Ring CutRectangle(float x, float z, float cut, float height) {
    // With a cut of 0 the eight points coincide in pairs, and the even ones are the four corners.
    return {{x - cut, height, z},  {x, height, z - cut},  {x, height, cut - z},  {x - cut, height, -z},
            {cut - x, height, -z}, {-x, height, cut - z}, {-x, height, z - cut}, {cut - x, height, z}};
}

Ring Reversed(Ring ring) {
    std::ranges::reverse(ring);
    return ring;
}

/// Positive where a, b, c turn clockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle: (0, 0), (0, 1), (1, 0) gives 1.
    return (c.x - a.x) * (b.y - a.y) - (b.x - a.x) * (c.y - a.y);
}

std::vector<Vec2> Clockwise(std::vector<Vec2> outline) {
    float area = 0;
    // The signed triangles fanned from the first point add up to twice the outline's area, even
    // where it is concave, because the parts outside cancel. Only the sign matters here.
    for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

/// Clips the ears off a clockwise outline.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> outline) {
    std::vector<std::array<Vec2, 3>> triangles;
    for (size_t tip = 0, tried = 0; outline.size() >= 3; ++tip) {
        const size_t count = outline.size();
        tip %= count;
        const Vec2 a = outline[(tip + count - 1) % count], b = outline[tip], c = outline[(tip + 1) % count];
        // An ear is a corner that does not turn anticlockwise and whose triangle holds no other
        // point of the outline, border included. Straight corners count too; their triangles have
        // no area and are left out by `Build`.
        const bool isEar =
            Turn(a, b, c) >= 0 && std::ranges::none_of(outline, [&](Vec2 p) {
                return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
            });
        // Allows one failure for each remaining point. The next one removes a point without a
        // triangle, so the loop ends for any outline.
        if (!isEar && ++tried <= count) continue;  // an outline that crosses itself may have no ear
        if (isEar) triangles.push_back({a, b, c});
        // The next point moves into this place and `++tip` then passes over it, which spreads the
        // ears around the outline. A square gives two triangles before fewer than three points are
        // left.
        outline.erase(outline.begin() + tip);
        tried = 0;
    }
    return triangles;
}

}  // namespace

MeshBuilder& MeshBuilder::Box(Vec3 size, Color color, const Placement& at) {
    const Vec3 half = size / 2.0f;
    const auto level = [&](float y) {
        return Ring{{half.x, y, half.z}, {half.x, y, -half.z}, {-half.x, y, -half.z}, {-half.x, y, half.z}};
    };
    const Mat4 matrix = at.Matrix();
    // The ring runs clockwise from above, so it is reversed to make the bottom face down.
    AddCap(Reversed(level(-half.y)), color, matrix);
    AddBand(level(-half.y), level(half.y), color, matrix);
    AddCap(level(half.y), color, matrix);
    return *this;
}

MeshBuilder& MeshBuilder::BevelBox(Vec3 size, float bevel, Color color, const Placement& at) {
    const Vec3 half = size / 2.0f;
    // Limited to half the smallest side, so that opposite bevels meet at most: a box of 2 by 1 by
    // 4 allows 0.5.
    bevel = std::min({bevel, half.x, half.y, half.z});
    // Uncut, but still eight points, so that it pairs with the cut rings in `AddBand`. The doubled
    // points turn the bands at the corners into triangles.
    const auto lid = [&](float y) { return CutRectangle(half.x - bevel, half.z - bevel, 0, y); };
    const std::array rings{lid(-half.y), CutRectangle(half.x, half.z, bevel, bevel - half.y),
                           CutRectangle(half.x, half.z, bevel, half.y - bevel), lid(half.y)};
    const Mat4 matrix = at.Matrix();
    for (size_t i = 1; i < rings.size(); ++i) AddBand(rings[i - 1], rings[i], color, matrix);
    // Takes one point of each coinciding pair, in reverse order for the bottom and forwards for
    // the top.
    AddFace({rings[0][6], rings[0][4], rings[0][2], rings[0][0]}, color, matrix);
    AddFace({rings[3][0], rings[3][2], rings[3][4], rings[3][6]}, color, matrix);
    return *this;
}

MeshBuilder& MeshBuilder::Sphere(float radius, Color color, const Placement& at, int sides) {
    // Eight sides give five bands, 36 degrees of latitude each; there are at least two, so that a
    // ring lies between the poles.
    const int bands = std::max(2, sides / 2 + 1);
    std::vector<Vec2> profile{{0, -radius}};
    for (int i = 1; i < bands; ++i) {
        profile.emplace_back(radius * std::sin(kPi * i / bands), -radius * std::cos(kPi * i / bands));
    }
    // The poles are given a radius of exactly 0. A computed sine of pi may be slightly off, and
    // then the corners there would not merge.
    profile.emplace_back(0, radius);
    return Lathe(profile, color, at, sides);
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, Color color, const Placement& at, int sides) {
    return Lathe({{radius, 0}, {radius, height}}, color, at, sides);
}

MeshBuilder& MeshBuilder::Cone(float radius, float height, Color color, const Placement& at, int sides) {
    // The top ring is a single point: the sides become triangles and the upper cap vanishes.
    return Lathe({{radius, 0}, {0, height}}, color, at, sides);
}

MeshBuilder& MeshBuilder::Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color, int sides) {
    // Equal ends give no direction to normalise.
    if (from == to) return *this;
    const Mat4 matrix = Compose(from, FromToRotation(kUp, Normalized(to - from)), kOne);
    AddLathe({{fromRadius, 0}, {toRadius, Distance(from, to)}}, color, matrix, sides);
    return *this;
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, Color color, const Placement& at, int sides) {
    AddLathe(profile, color, at.Matrix(), sides);
    return *this;
}

MeshBuilder& MeshBuilder::Disc(float radius, Color color, const Placement& at, int sides) {
    AddCap(Circle(radius, 0, sides), color, at.Matrix());
    return *this;
}

MeshBuilder& MeshBuilder::Torus(float radius, float thickness, Color color, const Placement& at, int steps,
                                float degrees) {
    const auto section = [&](int step) {
        const Quat turn = AngleAxis(degrees * step / steps, kForward);
        // The tube's section starts as a level hexagon, is moved out along x by `radius` and then
        // turned about z. It thus stays square to the path, which sets out towards +y.
        Ring ring = Circle(thickness, 0, 6);
        for (Vec3& point : ring) point = turn * (point + kRight * radius);
        return ring;
    };
    const Mat4 matrix = at.Matrix();
    for (int step = 0; step < steps; ++step) AddBand(section(step), section(step + 1), color, matrix);
    // A full turn ends where it began and needs no caps; an arc is closed at both ends.
    if (degrees < 360) {
        AddCap(Reversed(section(0)), color, matrix);
        AddCap(section(steps), color, matrix);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Extrude(const std::vector<Vec2>& outline, float depth, Color color, const Placement& at) {
    // The faces below rely on clockwise points; with the other winding the sides would look
    // inwards.
    const std::vector<Vec2> points = Clockwise(outline);
    const float half = depth / 2;
    const Mat4 matrix = at.Matrix();
    for (const auto& [a, b, c] : Triangulate(points)) {
        AddFace({{a, -half}, {b, -half}, {c, -half}}, color, matrix);
        // Reversed, since the far side is seen from +z.
        AddFace({{c, half}, {b, half}, {a, half}}, color, matrix);
    }
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        AddFace({{a, half}, {b, half}, {b, -half}, {a, -half}}, color, matrix);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Polygon(const std::vector<Vec2>& outline, Color color, const Placement& at) {
    const Mat4 matrix = at.Matrix();
    for (const auto& [a, b, c] : Triangulate(Clockwise(outline))) AddFace({{a, 0}, {b, 0}, {c, 0}}, color, matrix);
    return *this;
}

void MeshBuilder::AddLathe(const std::vector<Vec2>& profile, Color color, const Mat4& matrix, int sides) {
    if (profile.empty()) return;
    Ring below = Circle(profile.front().x, profile.front().y, sides);
    // A profile of one point still gets both caps, which makes a flat disc visible from above and
    // below.
    AddCap(Reversed(below), color, matrix);
    for (size_t i = 1; i < profile.size(); ++i) {
        Ring above = Circle(profile[i].x, profile[i].y, sides);
        AddBand(below, above, color, matrix);
        below = std::move(above);
    }
    AddCap(below, color, matrix);
}

void MeshBuilder::AddBand(std::span<const Vec3> from, std::span<const Vec3> to, Color color, const Mat4& matrix) {
    for (size_t i = 0; i < from.size(); ++i) {
        const size_t next = (i + 1) % from.size();
        // The last point joins up with the first. Both rings need the same number of points, as
        // `to` is read with indices from `from`.
        AddFace({from[i], from[next], to[next], to[i]}, color, matrix);
    }
}

void MeshBuilder::AddCap(std::span<const Vec3> ring, Color color, const Mat4& matrix) {
    // Each step covers two triangles of the fan with one quad: eight points give 0-1-2-3, 0-3-4-5
    // and 0-5-6-7. With an odd count the last index wraps to 0, and `AddFace` drops the repeated
    // corner: five points give a quad and a triangle.
    for (size_t i = 1; i + 1 < ring.size(); i += 2) {
        AddFace({ring[0], ring[i], ring[i + 1], ring[(i + 2) % ring.size()]}, color, matrix);
    }
}
