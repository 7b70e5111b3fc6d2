#include "engine/ui/paint/Shapes.h"

#include <array>

#include "engine/ui/Rects.h"
#include "engine/ui/paint/Atlas.h"

namespace {

/// From this many pixels on, an area is cheaper to fill without a texture than to keep in the atlas's draw.
constexpr float kLargeArea = 20000;

/// The lines that cut a rectangle into nine, from its lower left to its upper right, and their places in a texture.
struct Slices {
    std::array<Vec2, 4> lines, uvs;
};

/// One of the nine, counted from the lower left, and where it lies in the texture.
std::pair<Rect, Rect> Slice(const Slices& slices, int row, int column) {
    const auto& [lines, uvs] = slices;
    return {{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}},
            {{uvs[column].x, uvs[row + 1].y}, {uvs[column + 1].x, uvs[row].y}}};
}

void PaintSlices(Brush& brush, const Texture* texture, const Slices& slices, bool withMiddle) {
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !withMiddle) continue;
            const auto [rect, uv] = Slice(slices, row, column);
            brush.Quad(texture, rect, uv);
        }
    }
}

using Outline = std::vector<Vec2>;

/// What of `outline` lies within the box from the origin to `corner`.
Outline WithinBox(Outline outline, Vec2 corner) {
    for (int axis = 0; axis < 2; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const float edge = side > 0 ? corner[axis] : 0;
            Outline kept;
            for (size_t i = 0; i < outline.size(); ++i) {
                const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
                const float before = (edge - from[axis]) * side, after = (edge - to[axis]) * side;
                if (before >= 0) kept.push_back(from);
                if ((before >= 0) != (after >= 0)) kept.push_back(Lerp(from, to, before / (before - after)));
            }
            outline = std::move(kept);
        }
    }
    return outline;
}

/// Where a rim's corner picture is not clear, in its pixels from the outer corner: a quarter of a ring round `centre`
/// and its straight ends, each piece convex and none beyond `size`.
std::vector<Outline> RimCorner(Vec2 size, float centre, float inner, float outer) {
    const int pieces = std::clamp(static_cast<int>(std::lround(outer / 12)), 2, 6);
    const float step = kPi / 2 / static_cast<float>(pieces), reach = outer / std::cos(step / 2);
    const auto towards = [&](int piece) {
        return -Vec2(std::cos(step * static_cast<float>(piece)), std::sin(step * static_cast<float>(piece)));
    };
    const Vec2 middle(centre);
    std::vector<Outline> outlines{
        {{centre - outer, centre}, {centre - outer, size.y}, {centre - inner, size.y}, {centre - inner, centre}},
        {{centre, centre - outer}, {size.x, centre - outer}, {size.x, centre - inner}, {centre, centre - inner}}};
    for (int piece = 0; piece < pieces; ++piece) {
        const Vec2 from = towards(piece), to = towards(piece + 1);
        outlines.push_back({middle + from * inner, middle + from * reach, middle + to * reach, middle + to * inner});
    }
    for (Outline& outline : outlines) outline = WithinBox(std::move(outline), size);
    std::erase_if(outlines, [](const Outline& outline) {
        float area = 0;
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
            area += a.x * b.y - a.y * b.x;
        }
        return std::abs(area) < 0.01f;
    });
    return outlines;
}

/// A rim's slices without most of their clear pixels, which cost as much to blend as the rim itself.
void PaintRimSlices(Brush& brush, const Texture* texture, const Slices& slices, Vec2 pixels, int radius, float rim) {
    constexpr float kMargin = 2;                          // pixels kept beyond the rim, for smoothing and for filtering
    const float centre = static_cast<float>(radius) + 1;  // the picture has a clear pixel round it
    const std::vector<Outline> corner =
        RimCorner(pixels, centre, static_cast<float>(radius) - rim - kMargin, static_cast<float>(radius) + kMargin);
    const Vec2 band = glm::min((rim + 1 + kMargin) / pixels, 1.0f);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1) continue;
            const auto [rect, uv] = Slice(slices, row, column);
            // Shares of the slice, counted from its outer edges, as the picture's pixels are.
            const auto fromOutside = [&](Vec2 share) {
                return Vec2(column == 2 ? 1 - share.x : share.x, row == 2 ? 1 - share.y : share.y);
            };
            if (row == 1 || column == 1) {
                const Vec2 reach(column == 1 ? 1 : band.x, row == 1 ? 1 : band.y);
                const std::array<Vec2, 4> outline{fromOutside({0, 0}), fromOutside({0, reach.y}), fromOutside(reach),
                                                  fromOutside({reach.x, 0})};
                brush.Piece(texture, rect, uv, outline);
                continue;
            }
            for (const Outline& piece : corner) {
                Outline shares;
                for (const Vec2 point : piece) shares.push_back(fromOutside(point / pixels));
                brush.Piece(texture, rect, uv, shares);
            }
        }
    }
}

bool IsLarge(const Brush& brush, Rect rect) {
    const Vec2 pixels = rect.Size() * brush.Resolution();
    return pixels.x * pixels.y > kLargeArea;
}

void PaintBordered(Brush& brush, Rect rect, const Sprite& sprite) {
    const Vec2 low(sprite.border.x, sprite.border.y), high(sprite.border.z, sprite.border.w);
    const Vec2 squeeze = glm::min(rect.Size() / glm::max(low + high, 0.001f), 1.0f);
    const Vec2 uvLow(sprite.uv.min.x, sprite.uv.max.y), uvHigh(sprite.uv.max.x, sprite.uv.min.y);
    const Vec2 uvPerUnit = (uvHigh - uvLow) / sprite.size;
    PaintSlices(brush, sprite.texture.get(),
                {{rect.min, rect.min + low * squeeze, rect.max - high * squeeze, rect.max},
                 {uvLow, uvLow + low * uvPerUnit, uvHigh - high * uvPerUnit, uvHigh}},
                true);
}

/// A whole picture that is shown small, and no larger than it was made.
bool SuitsAtlas(const Sprite& sprite, glm::ivec2 pixels) {
    const glm::ivec2 made(sprite.texture->Width(), sprite.texture->Height());
    return sprite.uv.Size() == Vec2(1) && std::max(made.x, made.y) <= 2 * Atlas::kMaxSide &&
           glm::all(glm::lessThanEqual(pixels, glm::min(made, Atlas::kMaxSide)));
}

}  // namespace

void PaintRounded(Brush& brush, Rect rect, float radius, float rim) {
    rect = {brush.Snap(rect.min), brush.Snap(rect.max)};
    if (IsEmpty(rect)) return;
    if (radius <= 0 && rim <= 0 && IsLarge(brush, rect)) return brush.Quad(nullptr, rect);

    const float pixel = 1 / brush.Resolution();
    const float half = std::min(rect.Size().x, rect.Size().y) / 2;
    const int radiusPixels = static_cast<int>(std::min(radius, half) / pixel + 0.01f);
    const float rimPixels = std::min(rim, half) / pixel;
    const auto& corner = Atlas::Shared().ForCorner(radiusPixels, rimPixels);
    // The corner is mirrored into all four; the slices meet in the straight part beyond its curve.
    const Vec2 reach = glm::min((corner.size - 3.0f) * pixel, rect.Size() / 2.0f);
    const Vec2 uvInner = corner.uv.min + corner.uv.Size() / corner.size * (reach / pixel + 1.0f);
    const Rect middle{rect.min + reach, rect.max - reach};
    const Slices slices{{rect.min - pixel, middle.min, middle.max, rect.max + pixel},
                        {corner.uv.min, uvInner, uvInner, corner.uv.min}};
    // A thin rim leaves most of its corners clear; a thick one is not worth the extra triangles.
    if (rim > 0 && radiusPixels >= 10 && rimPixels + 6 < static_cast<float>(radiusPixels)) {
        return PaintRimSlices(brush, corner.texture, slices, reach / pixel + 1.0f, radiusPixels, rimPixels);
    }
    const bool plainMiddle = rim <= 0 && IsLarge(brush, middle);
    PaintSlices(brush, corner.texture, slices, rim <= 0 && !plainMiddle);
    if (plainMiddle) brush.Quad(nullptr, middle);
}

void PaintSprite(Brush& brush, Rect rect, const Sprite& sprite) {
    if (sprite.border != Vec4(0)) return PaintBordered(brush, rect, sprite);
    const glm::ivec2 pixels = glm::max(glm::round(rect.Size() * brush.Resolution()), 1.0f);
    if (!SuitsAtlas(sprite, pixels)) return brush.Quad(sprite.texture.get(), rect, sprite.uv);

    const auto& entry = Atlas::Shared().ForPicture(sprite.texture, pixels);
    const Vec2 size = entry.size / brush.Resolution();
    const Vec2 corner = brush.Snap(rect.Center() - size / 2.0f);
    brush.Quad(entry.texture, {corner, corner + size}, entry.uv);
}
