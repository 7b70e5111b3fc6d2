#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"

/// A rich text broken into lines, shrunk until it fits a box, and placed in it. It does not depend on the pixel scale.
class TextLayout {
public:
    /// The `sprite` of the picture that `leadingIcon` asks for.
    static constexpr int kLeadingIcon = -1;
    /// An inline picture's side and the height of its middle above the baseline, as shares of the font size.
    static constexpr float kSpriteSide = 1.15f, kMiddle = 0.36f;

    struct Settings {
        float size = 24;
        Vec2 box{0, 0};
        float alignment = 0.5f;  // 0 left, 1 right
        bool alignTop = false;
        bool wrap = false;
        bool leadingIcon = false;
        FontRegion region = FontRegion::Simplified;

        bool operator==(const Settings&) const = default;
    };
    struct Item : RichCharacter {
        Glyph glyph;
        Vec2 pen{0, 0};  // on the baseline, from the box's lower left corner
    };
    struct ShownLine {
        std::u32string characters;  // without blanks; a picture is U+FFFC
        bool continues = false;     // the paragraph of the line before, broken to fit the box
    };

    /// A full stop, a comma, a closing bracket, a small kana: what a reader of Chinese or Japanese never sees first on
    /// a line.
    static bool NeverStartsLine(char32_t code);

    TextLayout(std::string text, const Settings& settings);

    bool Matches(const std::string& otherText, const Settings& otherSettings) const {
        return settings == otherSettings && text == otherText;
    }
    /// What shows: no blanks. Their sizes are the shrunk ones.
    std::span<const Item> Items() const { return items; }
    int LineCount() const { return lineCount; }
    /// What it was shrunk to; 1 where it fits as it is.
    float Scale() const { return scale; }
    /// Even at the smallest scale.
    bool Overflows() const { return overflows; }
    /// From the box's lower left corner.
    Rect Extent() const { return extent; }
    /// The characters that no font has.
    std::u32string Missing() const;
    std::span<const ShownLine> Lines() const { return shownLines; }

private:
    struct Line {
        size_t begin = 0, end = 0;
        float width = 0;  // without trailing blanks, unscaled
        float size = 0;   // of its largest character, unscaled
        bool splitsWord = false;
        bool endsParagraph = false;
    };

    void Shape();
    Line NextLine(size_t begin, float width) const;
    Line Measured(size_t begin, size_t end) const;
    bool IsLone(const Line& line) const;
    std::optional<Line> Widened(const Line& last, Line& before, float width) const;
    std::vector<Line> Break(float width) const;
    static Vec2 SizeOf(std::span<const Line> lines);
    std::vector<Line> Fit();
    void Place(std::span<const Line> lines);

    std::string text;
    Settings settings;
    std::vector<Item> items;
    std::vector<ShownLine> shownLines;
    Rect extent;
    float scale = 1;
    int lineCount = 0;
    bool overflows = false;
};
