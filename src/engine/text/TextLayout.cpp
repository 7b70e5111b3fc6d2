/*
 * Lays out a rich text once, at construction: `Shape` turns it into items with glyphs, `Fit`
 * breaks them into lines and lowers the scale until they fit, and `Place` gives each item its pen
 * and final size. Lines are index ranges into `items`, so blanks may be erased only after `Place`.
 * Lines are measured unscaled; the scale comes in where they are compared with the box or placed.
 */
#include "engine/text/TextLayout.h"

#include <limits>

namespace {

constexpr float kLineGap = 0.28f;  // of the font size
constexpr float kSpriteGap = 0.06f;
constexpr float kIconGap = 0.3f;
constexpr float kMinScale = 0.35f;
constexpr float kShrinkStep = 0.04f;
constexpr float kSlack = 0.01f;  // units that rounding may add

constexpr std::u32string_view kNeverFirst =
    U",.!?:;)]}%…、。，．！？：；）］｝」』】〕〉》〗〙”’»・ー～々ゝゞヽヾっゃゅょぁぃぅぇぉゎッャュョァィゥェォヮヵヶ";
constexpr std::u32string_view kNeverLast = U"([（「『【〈《“‘";
constexpr std::u32string_view kClauseEnds = U"、。，！？；：!?;:";

bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\n' || code == U'\t' || code == U'\u3000';
}

/// Chinese and Japanese, which have no blanks between words. Korean has them.
bool BreaksAnywhere(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF);
}

/// Where a clause of Chinese or Japanese ends, and a line breaks best.
bool EndsClause(char32_t code) {
    return IsBlank(code) || kClauseEnds.find(code) != kClauseEnds.npos;
}

bool IsHiragana(char32_t code) {
    return code >= 0x3041 && code <= 0x309F;
}

/// Where a Japanese phrase most likely starts: a word in kanji, katakana or digits after the kana that closed the
/// phrase before, as in "を|壊す" or "と|体力". Kana after kanji mostly belong to the same word: "回復|する".
bool StartsPhrase(char32_t before, char32_t after) {
    const bool word = (after >= 0x4E00 && after <= 0x9FFF) || (after >= 0x30A0 && after <= 0x30FF) ||
                      (after >= U'0' && after <= U'9');
    return IsHiragana(before) && word;
}

// A blank stays on the line before it, so "a b" may break before the b but not before the blank.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsBlank(after) || TextLayout::NeverStartsLine(after)) return false;
    if (IsBlank(before)) return true;
    if (kNeverLast.find(before) != kNeverLast.npos) return false;
    return BreaksAnywhere(before) || BreaksAnywhere(after);
}

}  // namespace

bool TextLayout::NeverStartsLine(char32_t code) {
    return kNeverFirst.find(code) != kNeverFirst.npos;
}

TextLayout::TextLayout(std::string text, const Settings& settings) : text(std::move(text)), settings(settings) {
    Shape();
    Place(Fit());
    std::erase_if(items, [](const Item& item) { return IsBlank(item.code); });
}

std::u32string TextLayout::Missing() const {
    std::u32string missing;
    for (const Item& item : items) {
        // A picture also has glyph index 0, so it must be told apart from a character that no font
        // has.
        if (!item.sprite && item.glyph.index == 0) missing += item.code;
    }
    return missing;
}

void TextLayout::Shape() {
    const std::vector<RichCharacter> characters = ParseRichText(text, settings.size);
    items.reserve(characters.size() + 1);
    if (settings.leadingIcon) {
        items.push_back({{.sprite = kLeadingIcon, .size = settings.size},
                         {.advance = kSpriteSide + (characters.empty() ? 0 : kIconGap)}});
    }
    for (const RichCharacter& character : characters) {
        // Every blank takes the advance of a plain space, the line break and the wide space
        // included. The item keeps its own code, by which `NextLine` knows a '\n'.
        const char32_t code = IsBlank(character.code) ? U' ' : character.code;
        items.push_back({character, character.sprite
                                        ? Glyph{.advance = kSpriteSide + 2 * kSpriteGap, .inset = kSpriteGap}
                                        : Fonts::Find(code, settings.region)});
    }
}

// Walks on from `begin`, which must be a valid index, and keeps a copy of the line as it stood at
// each place where it may break. Once a visible item runs past `width`, one of those copies is the
// result.
TextLayout::Line TextLayout::NextLine(size_t begin, float width) const {
    // Starting from the first item's size gives a line of nothing but blanks a height.
    Line line{.begin = begin, .end = begin, .size = items[begin].size};
    std::optional<Line> atLastBreak, atClauseEnd, atPhraseStart;
    for (float pen = 0; line.end < items.size(); ++line.end) {
        const Item& item = items[line.end];
        if (item.code == U'\n') {
            // The '\n' belongs to the line that it ends, so one at the very end of the text adds
            // no empty line.
            ++line.end;
            break;
        }
        if (line.end > begin && MayBreakBetween(items[line.end - 1].code, item.code)) {
            atLastBreak = line;
            if (EndsClause(items[line.end - 1].code)) atClauseEnd = line;
            if (StartsPhrase(items[line.end - 1].code, item.code)) atPhraseStart = line;
        }
        pen += item.glyph.advance * item.size;
        // Blanks move the pen but neither widen the line nor overfill it, so trailing ones may
        // hang past the width.
        if (IsBlank(item.code)) continue;
        // The first item is taken however wide it is. Each line thus holds at least one item,
        // without which the loop in `Break` would not end.
        if (pen > width + kSlack && line.end > begin) {
            // The copies were made before this is set, so it reaches the caller only where the
            // line had no place to break.
            line.splitsWord = true;
            // Chinese and Japanese may break between any two characters, but read best broken where a clause ends,
            // or else where a Japanese phrase starts, if that leaves the line at least half full: "開け|よう" and
            // "回|復" split words.
            const auto halfFull = [&](const std::optional<Line>& at) { return at && at->width >= width / 2; };
            // With a width of 200, a clause end at 120 is preferred to a last break at 190, but
            // one at 80 is not. If the last break itself follows a clause end, it stands.
            if (atLastBreak && !EndsClause(items[atLastBreak->end - 1].code)) {
                if (halfFull(atClauseEnd)) return *atClauseEnd;
                if (halfFull(atPhraseStart)) return *atPhraseStart;
            }
            return atLastBreak.value_or(line);
        }
        line.width = pen;
        line.size = std::max(line.size, item.size);
    }
    line.endsParagraph = true;
    return line;
}

// Works out width and size for a range whose end is already chosen, treating blanks as `NextLine`
// does. It sets neither flag, so it suits only a line that ends at a proper break within a
// paragraph.
TextLayout::Line TextLayout::Measured(size_t begin, size_t end) const {
    Line line{.begin = begin, .end = end, .size = items[begin].size};
    float pen = 0;
    for (const Item& item : std::span(items).subspan(begin, end - begin)) {
        pen += item.glyph.advance * item.size;
        if (IsBlank(item.code)) continue;
        line.width = pen;
        line.size = std::max(line.size, item.size);
    }
    return line;
}

// Marks that cannot start a line do not count, so "字。" is still lone, and so is a line of blanks.
bool TextLayout::IsLone(const Line& line) const {
    return std::ranges::count_if(std::span(items).subspan(line.begin, line.end - line.begin), [](const Item& item) {
               return !IsBlank(item.code) && !NeverStartsLine(item.code);
           }) <= 1;
}

/// A paragraph that would end in a line of one character takes the end of the line before down with it, where that
/// line can spare it and the two still fit.
std::optional<TextLayout::Line> TextLayout::Widened(const Line& last, Line& before, float width) const {
    // Goes back from the end of `before` to the nearest break, and tries only that one. With five
    // Chinese characters broken as four and one, it gives three and two. `before` is changed only
    // on success: not if it would become lone itself, nor if the widened line no longer reaches
    // the end of `last`.
    for (size_t at = before.end - 1; at > before.begin + 1; --at) {
        if (!MayBreakBetween(items[at - 1].code, items[at].code)) continue;
        const Line shorter = Measured(before.begin, at);
        const Line widened = NextLine(at, width);
        if (IsLone(shorter) || widened.end != last.end) return {};
        before = shorter;
        return widened;
    }
    return {};
}

std::vector<TextLayout::Line> TextLayout::Break(float width) const {
    std::vector<Line> lines;
    for (size_t begin = 0; begin < items.size(); begin = lines.back().end) {
        Line line = NextLine(begin, width);
        // The line before must be of the same paragraph, or characters would move across a '\n'.
        if (line.endsParagraph && !lines.empty() && !lines.back().endsParagraph && IsLone(line)) {
            line = Widened(line, lines.back(), width).value_or(line);
        }
        lines.push_back(line);
    }
    return lines;
}

Vec2 TextLayout::SizeOf(std::span<const Line> lines) {
    Vec2 size(0);
    for (const Line& line : lines) {
        size.x = std::max(size.x, line.width);
        // The first line has no gap above it: two lines of size 24 take 24 + 24 * 1.28 = 54.72.
        // `Place` steps down by the same amounts, so a change here needs one there.
        size.y += line.size * (&line == &lines.front() ? 1 : 1 + kLineGap);
    }
    return size;
}

std::vector<TextLayout::Line> TextLayout::Fit() {
    const auto fits = [&](std::span<const Line> lines) {
        return glm::all(glm::lessThanEqual(SizeOf(lines) * scale, settings.box + kSlack));
    };
    // Without wrapping, only a '\n' ends a line.
    std::vector<Line> lines = Break(settings.wrap ? settings.box.x : std::numeric_limits<float>::max());
    // A split word keeps the text shrinking even where the lines fit. If it is still split at the
    // smallest scale, that alone does not count as overflowing.
    while (!fits(lines) || std::ranges::any_of(lines, &Line::splitsWord)) {
        // From 1 in steps of 0.04, the last scale tried is 0.36, since 0.32 lies below the
        // minimum.
        if (scale - kShrinkStep < kMinScale) break;
        scale -= kShrinkStep;
        // The box grows instead of the text, as lines are measured unscaled: a box 200 wide at
        // scale 0.8 is broken at 250. Unwrapped lines stay as they are, and only their scaled size
        // shrinks.
        if (settings.wrap) lines = Break(settings.box.x / scale);
    }
    overflows = !fits(lines);
    return lines;
}

void TextLayout::Place(std::span<const Line> lines) {
    lineCount = static_cast<int>(lines.size());
    for (const Line& line : lines) {
        ShownLine& shown = shownLines.emplace_back();
        shown.continues = &line != &lines.front() && !(&line - 1)->endsParagraph;
        for (const Item& item : std::span(items).subspan(line.begin, line.end - line.begin)) {
            if (!IsBlank(item.code)) shown.characters += item.sprite ? U'\uFFFC' : item.code;
        }
    }
    const Vec2 size = SizeOf(lines) * scale;
    // The room left over is shared out by alignment: in a box 100 high, a text 60 high starts at
    // 40 when aligned to the top and at 20 when centred. If the text is larger than the box, the
    // minimum turns negative.
    extent.min = (settings.box - size) * Vec2(settings.alignment, settings.alignTop ? 1 : 0.5f);
    extent.max = extent.min + size;

    float top = extent.max.y;
    for (const Line& line : lines) {
        const float height = line.size * scale;
        if (&line != &lines.front()) top -= height * kLineGap;
        Vec2 pen((settings.box.x - line.width * scale) * settings.alignment, top - height * (0.5f + kMiddle));
        for (Item& item : std::span(items).subspan(line.begin, line.end - line.begin)) {
            // Replaces the unscaled size, which the pen and inset below rely on. Lines can no
            // longer be measured from the items afterwards, and a second pass would shrink them
            // again.
            item.size *= scale;
            item.pen = pen + Vec2(item.glyph.inset * item.size, 0);
            pen.x += item.glyph.advance * item.size;
        }
        top -= height;
    }
}
