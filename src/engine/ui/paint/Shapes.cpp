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

void PaintSlices(Brush& brush, const Texture* texture, const Slices& slices, bool withMiddle) {
    const auto& [lines, uvs] = slices;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !withMiddle) continue;
            brush.Quad(texture, {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}},
                       {{uvs[column].x, uvs[row + 1].y}, {uvs[column + 1].x, uvs[row].y}});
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
    const auto& corner = Atlas::Shared().ForCorner(static_cast<int>(std::min(radius, half) / pixel + 0.01f),
                                                   std::min(rim, half) / pixel);
    // The corner is mirrored into all four; the slices meet in the straight part beyond its curve.
    const Vec2 reach = glm::min((corner.size - 3.0f) * pixel, rect.Size() / 2.0f);
    const Vec2 uvInner = corner.uv.min + corner.uv.Size() / corner.size * (reach / pixel + 1.0f);
    const Rect middle{rect.min + reach, rect.max - reach};
    const bool plainMiddle = rim <= 0 && IsLarge(brush, middle);
    PaintSlices(brush, corner.texture,
                {{rect.min - pixel, middle.min, middle.max, rect.max + pixel},
                 {corner.uv.min, uvInner, uvInner, corner.uv.min}},
                rim <= 0 && !plainMiddle);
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
