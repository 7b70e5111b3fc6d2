/*
 * Lays out short strings and checks line breaks, shrinking to fit, digit widths, markup tags and
 * the choice of glyphs. LinesOf flattens a layout to one string, in which spaces and blank lines
 * leave no trace because they yield no items.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace {

/// The characters of each line, with a '|' between lines and a '@' for a picture.
std::u32string LinesOf(const TextLayout& layout) {
    std::u32string lines;
    // Needs at least one item, as the first one gives the height to start from.
    float baseline = layout.Items().front().pen.y;
    for (const auto& item : layout.Items()) {
        // The exchange returns the previous item's height while storing this one's, so a change
        // marks a new line. The comparison is exact: items of a line must share the same height.
        if (std::exchange(baseline, item.pen.y) != item.pen.y) lines += U'|';
        lines += item.sprite ? U'@' : item.code;
    }
    return lines;
}

}  // namespace

TEST(TextLayout, BreaksLinesByTheRulesOfEachScript) {
    // A full-width character takes one whole unit of width, so 撞碎同色 exactly fills a width of 4, or
    // 80 units. Latin letters are narrower, which is why "one two" fits in 4.2.
    const struct {
        const char* text;
        float width;  // in characters of 20 units
        std::u32string lines;
    } cases[] = {
        {"one two three", 4.2f, U"onetwo|three"},
        {"one\n\ntwo", 20, U"one|two"},
        {"撞碎同色方块", 4, U"撞碎同色|方块"},
        {"撞碎方块。好", 4, U"撞碎方|块。好"},     // no line starts with a full stop
        {"获得1,200金币", 4, U"获得|1,200|金币"},  // nor is one character left alone at the end
        {"集めよう。", 4, U"集め|よう。"},
        {"ブロックを壊すと体力が回復するよ。", 12, U"ブロックを壊すと体力が|回復するよ。"},
        // Where a clause ends, if the line stays half full.
        {"手に入れた! タップして見よう", 10, U"手に入れた!|タップして見よう"},
        {"準備できた、タップして開けよう", 11, U"準備できた、|タップして開けよう"},
        {"できた、タップして開けよう", 11, U"できた、タップして|開けよう"},
        {"得到一些硬币。", 6, U"得到一些|硬币。"},
        {"（方块）好", 3, U"（方|块）好"},
        {"이전 레벨을 먼저", 4, U"이전|레벨을|먼저"},
    };
    for (const auto& [text, width, lines] : cases) {
        const TextLayout layout(text, {.size = 20, .box = {width * 20, 500}, .wrap = true});
        EXPECT_EQ(LinesOf(layout), lines) << text;
        // The box is 500 high, so breaking alone must make the text fit, without shrinking.
        EXPECT_EQ(layout.Scale(), 1) << text;
    }
}

TEST(TextLayout, ShrinksRatherThanSplitAWordAndTellsWhenEvenThatFails) {
    const TextLayout shrunk("Incredible", {.size = 30, .box = {110, 200}, .wrap = true});
    EXPECT_EQ(shrunk.LineCount(), 1);
    EXPECT_LE(shrunk.Extent().Size().x, 110);
    // The lower bound keeps the text from shrinking much more than the box of 110 asks for.
    EXPECT_GT(shrunk.Extent().Size().x, 100);
    EXPECT_FALSE(shrunk.Overflows());

    // Shrinking has a floor, and text that is still too big there is reported.
    EXPECT_TRUE(TextLayout("Far too long for its box", {.size = 30, .box = {40, 40}}).Overflows());
}

TEST(TextLayout, CountersKeepTheirWidth) {
    const TextLayout::Settings settings{.box = {500, 50}};
    // Both have four digits and a comma, so equal widths mean that a 1 takes as much room as an 8.
    EXPECT_FLOAT_EQ(TextLayout("1,111", settings).Extent().Size().x, TextLayout("8,040", settings).Extent().Size().x);
}

TEST(TextLayout, ReadsNestedTagsAndLeavesOtherBracketsAsText) {
    // Closing the inner colour brings back the outer one, with its alpha of 0x80, or 128 of 255. A
    // size of 50% of 20 gives 10. Unknown tags such as <x> stay as text.
    const TextLayout layout("<color=#FF000080>a<color=#00FF00><size=50%>b</size></color>c</color><sprite=5>1<2<x>",
                            {.size = 20, .box = {500, 50}});
    EXPECT_EQ(LinesOf(layout), U"abc@1<2<x>");
    const auto items = layout.Items();
    EXPECT_EQ(items[1].color, Rgb(0x00FF00));
    EXPECT_EQ(items[1].size, 10);
    EXPECT_EQ(items[2].color, Rgb(0xFF0000, 128 / 255.0f));
    EXPECT_EQ(items[3].sprite, 5);
    EXPECT_FALSE(items[4].color);
}

TEST(TextLayout, TakesEachRegionsOwnGlyphsAndNamesWhatNoFontHas) {
    // Both regions share this code point but draw it differently.
    EXPECT_NE(Fonts::Find(U'直', FontRegion::Japanese).index, Fonts::Find(U'直', FontRegion::Simplified).index);
    EXPECT_EQ(TextLayout("Aé한ア直\U0001F3C2", {.box = {500, 50}}).Missing(), U"\U0001F3C2");

    // The literal is split because the escape would otherwise take the "a" as another hex digit.
    // The two bytes begin a three-byte character, and reading it must not swallow the "a" after
    // them.
    std::string_view cutShort =
        "\xE7\x9B"
        "a";
    EXPECT_EQ(Utf8::Take(cutShort), U'\uFFFD');
    EXPECT_EQ(cutShort, "a");
}
