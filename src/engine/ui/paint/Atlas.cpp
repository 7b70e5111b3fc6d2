/*
 * Keeps a painted picture for each glyph, corner or icon at each size asked for. The public
 * methods fold their arguments into a 64-bit key; `Find` looks it up and, only on a miss, paints
 * the picture and has `Pack` copy it into the last page, at a place from `Allocate`. Entries point
 * into the pages, and the shelves describe the last of them, so `Trim` drops all of these
 * together.
 */
#include "engine/ui/paint/Atlas.h"

namespace {

constexpr int kPageSide = 1024;
constexpr size_t kMaxPages = 4;
constexpr int kShelfStep = 8;  // pixels; pictures of similar heights share a shelf

enum class Kind : uint64_t { Glyph, Corner, Picture };

/// `what` has 20 bits, the others 14 each.
uint64_t KeyOf(Kind kind, uint64_t what, float a, float b, float c = 0) {
    // Rounds and keeps the low 14 bits, so that a negative shift wraps instead of spilling into
    // the fields above: -1/3 of a pixel comes in as -5.33 and is kept as 16379.
    const auto field = [](float value) { return static_cast<uint64_t>(std::lround(value)) & 0x3FFF; };
    return static_cast<uint64_t>(kind) << 62 | what << 42 | field(a) << 28 | field(b) << 14 | field(c);
}

Pixels PaintCorner(int radius, float rim) {
    const int side = std::max(radius, static_cast<int>(std::ceil(rim))) + 2;
    Pixels corner = ClearWhite(side, side);
    for (int i = 0; i < side * side; ++i) {
        const Vec2 fromCentre = static_cast<float>(radius) - (Vec2(i % side, i / side) + 0.5f);
        const float depth =
            radius - glm::length(glm::max(fromCentre, 0.0f)) - std::min(std::max(fromCentre.x, fromCentre.y), 0.0f);
        // `depth` counts pixels inwards from the shape's edge. Taking off the same ramp, moved in
        // by `rim`, leaves a band: with a rim of 2, depths 0.5 and 1.5 give 1 and depth 2.5 gives
        // 0.
        const float coverage = Clamp01(depth + 0.5f) - (rim > 0 ? Clamp01(depth - rim + 0.5f) : 0);
        corner.rgba[i * 4 + 3] = static_cast<uint8_t>(std::lround(255 * coverage));
    }
    return corner;
}

/// Each pixel is the mean of the area that it covers.
Pixels Shrunk(const Pixels& source, glm::ivec2 size) {
    Pixels result = ClearWhite(size.x, size.y);
    const glm::ivec2 sourceSize(source.width, source.height);
    const Vec2 step = Vec2(sourceSize) / Vec2(size);
    for (int i = 0; i < size.x * size.y; ++i) {
        const Vec2 from = Vec2(i % size.x, i / size.x) * step, to = glm::min(from + step, Vec2(sourceSize));
        Vec4 sum(0);
        for (int y = static_cast<int>(from.y); y < to.y; ++y) {
            for (int x = static_cast<int>(from.x); x < to.x; ++x) {
                const Vec2 covered = glm::min(Vec2(x, y) + 1.0f, to) - glm::max(Vec2(x, y), from);
                const uint8_t* pixel = &source.rgba[(y * source.width + x) * 4];
                // Colour is weighted by alpha as well as by area, so that clear pixels do not tint
                // the edges. From 100 pixels to 40, `step` is 2.5 and pixel 1 covers 2.5 to 5:
                // half of source pixel 2 and all of 3 and 4.
                sum += Vec4(pixel[0], pixel[1], pixel[2], 1) * (covered.x * covered.y * pixel[3]);
            }
        }
        if (sum.a <= 0) continue;
        const Vec4 mean(Vec3(sum) / sum.a, sum.a / (step.x * step.y));
        for (int channel = 0; channel < 4; ++channel) {
            result.rgba[i * 4 + channel] = static_cast<uint8_t>(std::min(mean[channel] + 0.5f, 255.0f));
        }
    }
    return result;
}

}  // namespace

Atlas& Atlas::Shared() {
    static Atlas atlas;
    return atlas;
}

const Atlas::Entry& Atlas::ForGlyph(const Glyph& glyph, float size, float outline, float shift) {
    return Find(KeyOf(Kind::Glyph, glyph.face << 16 | glyph.index, size * 4, outline * 4, shift * 16),
                [&] { return Fonts::Rasterize(glyph, size, outline, shift); });
}

const Atlas::Entry& Atlas::ForCorner(int radius, float rim) {
    return Find(KeyOf(Kind::Corner, 0, radius, rim * 4), [&] { return GlyphPicture{PaintCorner(radius, rim)}; });
}

const Atlas::Entry& Atlas::ForPicture(const std::shared_ptr<Texture>& picture, glm::ivec2 size) {
    // The map shares ownership of the texture, so its address cannot pass to another picture while
    // this number is part of a key.
    const uint32_t number = pictureNumbers.try_emplace(picture, pictureNumbers.size()).first->second;
    return Find(KeyOf(Kind::Picture, number, size.x, size.y),
                [&] { return GlyphPicture{Shrunk(picture->Read(), size)}; });
}

void Atlas::Trim() {
    if (pages.size() > kMaxPages) *this = {};
}

const Atlas::Entry& Atlas::Find(uint64_t key, const std::function<GlyphPicture()>& paint) {
    const auto found = entries.find(key);
    // An empty picture is stored too, so it is not painted again. Growth of the map leaves its
    // elements in place, so references handed out earlier stay valid.
    return (found != entries.end() ? found : entries.emplace(key, Pack(paint())).first)->second;
}

Atlas::Entry Atlas::Pack(const GlyphPicture& picture) {
    const glm::ivec2 size = glm::ivec2(picture.pixels.width, picture.pixels.height) + 2;
    if (picture.pixels.rgba.empty() || std::max(size.x, size.y) > kPageSide) return {};
    // Comes before `pages.back()`, as it may add a page.
    const glm::ivec2 place = Allocate(size);
    pages.back()->Update(place.x + 1, place.y + 1, picture.pixels);
    return {.texture = pages.back().get(),
            .uv = {Vec2(place) / Vec2(kPageSide), Vec2(place + size) / Vec2(kPageSide)},
            .size = size,
            .corner = picture.corner + Vec2(-1, 1)};
}

glm::ivec2 Atlas::Allocate(glm::ivec2 size) {
    // Rounds up to a multiple of the step: 21 becomes 24. The step must divide the page's side, or
    // the tallest pictures would round to more than a page.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        return candidate.height == height && candidate.used + size.x <= kPageSide;
    });
    if (shelf == shelves.end()) {
        // With no shelves yet, the top counts as the page's end, which forces a first page.
        int top = shelves.empty() ? kPageSide : shelves.back().top + shelves.back().height;
        if (top + height > kPageSide) {
            pages.push_back(std::make_unique<Texture>(ClearWhite(kPageSide, kPageSide)));
            shelves.clear();
            top = 0;
        }
        shelf = shelves.insert(shelves.end(), {top, height, 0});
    }
    shelf->used += size.x;
    return {shelf->used - size.x, shelf->top};
}
