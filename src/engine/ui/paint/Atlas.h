#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/text/Fonts.h"

/// The glyphs, corners and icons of the interface, each painted at the size at which it shows and packed into one
/// texture (more only when that is full), so that a screen takes few draws.
class Atlas {
public:
    static constexpr int kMaxSide = 320;  // pixels, of a picture worth packing

    struct Entry {
        const Texture* texture = nullptr;  // null for an empty picture
        Rect uv;                           // from the top left, including a clear margin of one pixel
        Vec2 size{0, 0};                   // pixels, likewise
        Vec2 corner{0, 0};                 // a glyph's top left from its pen, likewise
    };

    static Atlas& Shared();

    // Sizes are in pixels. Entries last until `Trim`.
    const Entry& ForGlyph(const Glyph& glyph, float size, float outline, float shift);
    /// The top left corner of a rounded shape, or of its rim, and two pixels of the straight edges beyond it.
    const Entry& ForCorner(int radius, float rim);
    const Entry& ForPicture(const std::shared_ptr<Texture>& picture, glm::ivec2 size);

    /// Between pictures: starts afresh when it has grown large.
    void Trim();

private:
    const Entry& Find(uint64_t key, const std::function<GlyphPicture()>& paint);
    Entry Pack(const GlyphPicture& picture);
    glm::ivec2 Allocate(glm::ivec2 size);

    struct Shelf {
        int top, height, used;
    };

    std::vector<std::unique_ptr<Texture>> pages;
    std::vector<Shelf> shelves;  // of the last page
    std::unordered_map<uint64_t, Entry> entries;
    std::unordered_map<std::shared_ptr<Texture>, uint32_t> pictureNumbers;
};
