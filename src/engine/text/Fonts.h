#pragma once

#include <cstdint>

#include "engine/render/Texture.h"
#include "engine/text/FontRegion.h"

/// A character's shape in one of the fonts. Lengths are shares of the font size.
struct Glyph {
    uint8_t face = 0;
    uint16_t index = 0;  // 0: no font has the character
    float advance = 0;
    float inset = 0;  // centres a narrow digit in the width that all digits share
};

/// White, with the coverage as alpha.
struct GlyphPicture {
    Pixels pixels;
    Vec2 corner{0, 0};  // its top left, in pixels from the pen; y runs up
};

/// A ground to paint coverage on.
Pixels ClearWhite(int width, int height);

/// The Latin font, and the CJK font for whatever that lacks. Each is opened when it is first needed.
namespace Fonts {

const Glyph& Find(char32_t character, FontRegion region);
/// All in pixels. `outline` grows the shape on every side; `shift` moves it to the right by a part of a pixel.
GlyphPicture Rasterize(const Glyph& glyph, float size, float outline, float shift);

}  // namespace Fonts
