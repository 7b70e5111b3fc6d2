/*
 * Turns characters into glyphs, and glyphs into white pictures whose alpha holds the coverage.
 * `Find` chooses a face, the Latin one before the region's, and remembers the answer; `Rasterize`
 * then draws that glyph at a size, with an outline if asked. Both share one FreeType library,
 * whose faces are opened at first use. Sizing and loading change the shared face, so a glyph must
 * be rendered before the next is loaded.
 */
#include "engine/text/Fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <array>
#include <unordered_map>

#include "engine/base/Resources.h"

namespace {

constexpr uint8_t kLatinFace = 0;  // followed by the CJK collection's faces, which are in the order of FontRegion
// The Latin face and one for each `FontRegion`: a new region needs a higher count.
constexpr int kFaceCount = 5;

/// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) {
    return std::lround(pixels * 64);
}

class Library {
public:
    Library() {
        if (FT_Init_FreeType(&library) || FT_Stroker_New(library, &stroker)) throw FatalError{"Cannot start FreeType"};
    }
    Library(const Library&) = delete;
    // The stroker belongs to the library and must go before it; the open faces are freed with the
    // library.
    ~Library() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    FT_Face Face(int number) {
        if (faces[number]) return faces[number];
        const bool latin = number == kLatinFace;
        const std::string file = Resources::Path(latin ? "fonts/Quicksand-Bold.ttf" : "fonts/NotoSansCJK-Bold.ttc");
        // The collection counts its faces from 0, so Korean, number 2 here, is its face 1.
        if (FT_New_Face(library, file.c_str(), latin ? 0 : number - 1, &faces[number])) {
            throw FatalError{"Missing font: " + file};
        }
        return faces[number];
    }

    FT_Stroker Stroker(float radius) {
        FT_Stroker_Set(stroker, Fixed(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        return stroker;
    }

private:
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    std::array<FT_Face, kFaceCount> faces{};
};

Library& FreeType() {
    static Library library;
    return library;
}

Glyph LookUp(uint8_t number, char32_t character) {
    const FT_Face face = FreeType().Face(number);
    const FT_UInt index = FT_Get_Char_Index(face, character);
    FT_Fixed advance = 0;
    // Unscaled, the advance comes in font units; over the units per em it fits any size: 600 of
    // 1000 gives 0.6.
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    return {number, static_cast<uint16_t>(index), static_cast<float>(advance) / face->units_per_EM};
}

/// So that a running counter does not wobble.
Glyph WithDigitWidth(Glyph digit) {
    const float width = LookUp(kLatinFace, U'0').advance * 0.96f;
    // Splits the spare width evenly: in a width of 0.576, a digit of 0.4 gets an inset of 0.088. A
    // wider digit gets a negative one.
    digit.inset = (width - digit.advance) / 2;
    digit.advance = width;
    return digit;
}

Glyph Choose(char32_t character, FontRegion region) {
    const Glyph latin = LookUp(kLatinFace, character);
    if (character >= U'0' && character <= U'9') return WithDigitWidth(latin);
    // Index 0 means that the face lacks the character. If the region's face lacks it too, the
    // index stays 0, which draws that face's missing-glyph shape.
    return latin.index != 0 ? latin : LookUp(1 + static_cast<uint8_t>(region), character);
}

/// The loaded glyph as a bitmap; with a stroker, the band along its edge.
std::unique_ptr<FT_BitmapGlyphRec, void (*)(FT_BitmapGlyph)> Render(FT_Face face, FT_Stroker stroker, float shift) {
    FT_Glyph shape = nullptr;
    // Takes a copy out of the face, so one loaded glyph can be rendered twice, plain and stroked.
    FT_Get_Glyph(face->glyph, &shape);
    if (stroker) FT_Glyph_Stroke(&shape, stroker, true);
    FT_Vector origin{Fixed(shift), 0};
    // Success frees the unrendered shape, but failure leaves it to be freed here.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &origin, true)) {
        FT_Done_Glyph(shape);
        shape = nullptr;
    }
    return {reinterpret_cast<FT_BitmapGlyph>(shape), [](FT_BitmapGlyph done) { FT_Done_Glyph(&done->root); }};
}

void AddCoverage(const FT_BitmapGlyphRec& source, GlyphPicture& picture) {
    // Bitmap tops count upwards and rows downwards, hence the swapped y: a corner of (-2, 12) and
    // a source at (0, 10) give an offset of (2, 2).
    const glm::ivec2 offset(source.left - picture.corner.x, picture.corner.y - source.top);
    const glm::ivec2 from = glm::max(-offset, 0);
    const glm::ivec2 to = glm::min(glm::ivec2(source.bitmap.width, source.bitmap.rows),
                                   glm::ivec2(picture.pixels.width, picture.pixels.height) - offset);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            uint8_t& alpha = picture.pixels.rgba[((y + offset.y) * picture.pixels.width + x + offset.x) * 4 + 3];
            // Where band and body each cover part of an edge pixel, their sum closes the seam: 100
            // and 155 make 255, and anything above stops there.
            alpha = std::min(255, alpha + source.bitmap.buffer[y * source.bitmap.pitch + x]);
        }
    }
}

}  // namespace

Pixels ClearWhite(int width, int height) {
    Pixels pixels{width, height, std::vector<uint8_t>(width * height * 4, 255)};
    for (int i = 0; i < width * height; ++i) pixels.rgba[i * 4 + 3] = 0;
    return pixels;
}

const Glyph& Fonts::Find(char32_t character, FontRegion region) {
    static std::unordered_map<uint32_t, Glyph> known;
    // The region takes the low two bits, enough for four: 'A' (65) in Korean gives 65 * 4 + 1 =
    // 261.
    const uint32_t key = character << 2 | static_cast<uint32_t>(region);
    const auto found = known.find(key);
    // Entries are never erased, and a growing map does not move them, so the returned reference
    // stays good.
    return (found != known.end() ? found : known.emplace(key, Choose(character, region)).first)->second;
}

GlyphPicture Fonts::Rasterize(const Glyph& glyph, float size, float outline, float shift) {
    const FT_Face face = FreeType().Face(glyph.face);
    // At 72 dots per inch a point is a pixel, so `size` counts in pixels.
    if (FT_Set_Char_Size(face, 0, Fixed(size), 72, 72)) return {};
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};

    const auto body = Render(face, nullptr, shift);
    if (!body) return {};
    const auto band = Render(face, outline > 0 ? FreeType().Stroker(outline) : nullptr, shift);
    const FT_BitmapGlyphRec& outer = band ? *band : *body;
    GlyphPicture picture{ClearWhite(outer.bitmap.width, outer.bitmap.rows), {outer.left, outer.top}};
    AddCoverage(outer, picture);
    // The band leaves the inside of thick strokes empty, so the body fills it. Without an outline
    // the body is already there, and adding it again would harden its soft edges.
    if (outline > 0) AddCoverage(*body, picture);
    return picture;
}
