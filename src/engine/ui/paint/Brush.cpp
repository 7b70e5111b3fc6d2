/*
 * Collects triangles in one list for as long as the texture stays the same, and hands the list to
 * the sink when it changes or `Flush` is called. `Begin` sets the space, then come cuts and
 * colours, then shapes. `Quad` and `Piece` go through `Polygon`, which trims them by each cut in
 * turn, and `Fan`, which moves them out of the object's space. The last batch waits for a final
 * `Flush`.
 */
#include "engine/ui/paint/Brush.h"

#include <array>

float Saturation(Color color) {
    return std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b});
}

Color Greyed(Color color) {
    // A grey has no saturation and stays as it is; the more colourful a colour, the further it
    // moves. (1, 0.8, 0.6) has a saturation of 0.4 and goes 0.68 of the way. Alpha is kept.
    return Lerp(color, Rgb(0xA9B4CF, color.a), Saturation(color) * 1.7f);
}

// Does not flush: gathered vertices are already transformed, so one batch can span several
// objects. Colours take in `alpha` when they are set, so they must be set after this.
void Brush::Begin(const Mat4& matrix, float nextAlpha, bool nextGreyed) {
    constexpr float kEnlarged = 1.45f;  // the scale from which pictures painted for scale 1 look soft
    origin = matrix[3];
    right = matrix[0];
    up = matrix[1];
    upright = glm::length(right - Vec2(1, 0)) + glm::length(up - Vec2(0, 1)) < 0.001f;
    enlarged = glm::length(up) > kEnlarged;
    alpha = nextAlpha;
    greyed = nextGreyed;
    cuts.clear();
}

void Brush::SetGradient(Color top, Color bottom, Rect over) {
    topColor = top.WithAlpha(top.a * alpha);
    bottomColor = bottom.WithAlpha(bottom.a * alpha);
    gradientRect = over;
}

// `origin` is added before rounding because pixels belong to the screen, and taken off again to
// return to the object's space. At one pixel per unit, origin 10 and point 0.5 give floor(11.01) =
// 11, so the result is 1.
Vec2 Brush::Snap(Vec2 point) const {
    // The bias keeps points on half pixels, where centred things land, from rounding now up and now down.
    return upright ? glm::floor((origin + point) * pixelsPerUnit + 0.51f) / pixelsPerUnit - origin : point;
}

void Brush::Quad(const Texture* texture, Rect rect, Rect uv) {
    if (rect.max.x <= rect.min.x || rect.max.y <= rect.min.y) return;
    // Clockwise from the lower left. Positions count upwards but `uv` downwards, so the lower
    // corners take `uv.max.y`.
    const std::array<Corner, 4> corners{{{rect.min, {uv.min.x, uv.max.y}},
                                         {{rect.min.x, rect.max.y}, uv.min},
                                         {rect.max, {uv.max.x, uv.min.y}},
                                         {{rect.max.x, rect.min.y}, uv.max}}};
    Polygon(texture, corners);
}

void Brush::Piece(const Texture* texture, Rect rect, Rect uv, std::span<const Vec2> outline) {
    if (rect.max.x <= rect.min.x || rect.max.y <= rect.min.y || outline.size() < 3) return;
    std::vector<Corner> corners;
    for (const Vec2 share : outline) {
        corners.push_back(
            {rect.min + share * rect.Size(), {Lerp(uv.min.x, uv.max.x, share.x), Lerp(uv.max.y, uv.min.y, share.y)}});
    }
    Polygon(texture, corners);
}

void Brush::EdgeGlow(Rect rect, float clearShare) {
    constexpr int kSteps = 24;  // a multiple of 8, so that some end in the corners
    if (gathered) Flush();
    gathered = nullptr;
    const auto vertex = [&](int step, bool outer) {
        const Vec2 heading(std::cos(2 * kPi * step / kSteps), std::sin(2 * kPi * step / kSteps));
        // The outer points lie on the rectangle's edge, at a reach of 1 in the middle of a side
        // and 1.41 in a corner. With a `clearShare` of 0.5, the glow there is 0.5 / 0.91 = 0.55
        // and 1 of the full alpha.
        const float reach = outer ? 1 / std::max(std::abs(heading.x), std::abs(heading.y)) : clearShare;
        const Vec2 point = rect.Center() + heading * reach * rect.Size() / 2.0f;
        return Painter::Vertex{origin + right * point.x + up * point.y,
                               {0, 0},
                               topColor.WithAlpha(topColor.a * InverseLerp(clearShare, std::sqrt(2.0f), reach))};
    };
    for (int step = 0; step < kSteps; ++step) {
        vertices.insert(vertices.end(), {vertex(step, false), vertex(step, true), vertex(step + 1, true),
                                         vertex(step, false), vertex(step + 1, true), vertex(step + 1, false)});
    }
}

void Brush::Flush() {
    // The list is emptied right after, so the sink must use or copy the vertices during the call.
    if (!vertices.empty()) sink(gathered, vertices);
    vertices.clear();
}

void Brush::Polygon(const Texture* texture, std::span<const Corner> corners) {
    if (texture != gathered) Flush();
    gathered = texture;
    if (cuts.empty()) return Fan(corners);
    std::vector<Corner> polygon(corners.begin(), corners.end());
    for (const Cut& cut : cuts) polygon = Clipped(polygon, cut);
    Fan(polygon);
}

void Brush::Fan(std::span<const Corner> polygon) {
    // A polygon cut down to fewer than three corners adds nothing.
    for (size_t i = 2; i < polygon.size(); ++i) {
        for (const Corner& corner : {polygon[0], polygon[i - 1], polygon[i]}) {
            const float height = InverseLerp(gradientRect.min.y, gradientRect.max.y, corner.position.y);
            vertices.push_back({origin + right * corner.position.x + up * corner.position.y, corner.uv,
                                Lerp(bottomColor, topColor, height)});
        }
    }
}

std::vector<Brush::Corner> Brush::Clipped(std::span<const Corner> polygon, const Cut& cut) {
    std::vector<Corner> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const float before = glm::dot(from.position - cut.point, cut.normal);
        const float after = glm::dot(to.position - cut.point, cut.normal);
        if (before >= 0) kept.push_back(from);
        if ((before >= 0) == (after >= 0)) continue;
        // The signs differ here, so the divisor is not zero. Distances of 3 and -1 put the new
        // corner at 3 / 4 of the way.
        const float share = before / (before - after);
        kept.push_back({Lerp(from.position, to.position, share), Lerp(from.uv, to.uv, share)});
    }
    return kept;
}
