/*
 * Checks how numbered places in a pattern are filled, and that a missing argument or too many
 * digits throws std::invalid_argument.
 */
#include "engine/base/Format.h"

#include <gtest/gtest.h>

TEST(FormatTest, FillsPlacesByTheirStyles) {
    EXPECT_EQ(Format("{0:n0} {1:N2} {2:n0}", -1234567, 1234.5f, 999.5), "-1,234,567 1,234.50 1,000");
    EXPECT_EQ(Format("{1:D2}:{0:D2} t{0:000} {1:X2}", 7, 123), "123:07 t007 7B");
    // Here -0.01 rounds to 0.0 without a minus sign, and doubled braces come out as single ones.
    EXPECT_EQ(Format("{0} {1} {0:0.##} {2:F1} {{{3}}}", 0.1f, 2.0f, -0.01, "text"), "0.1 2 0.1 0.0 {text}");
    EXPECT_THROW(Format("{1}", 1), std::invalid_argument);
}

// A pattern may come from a stored table: no style of one builds more than 99 digits a place.
TEST(FormatTest, AStyleAsksFor99DigitsAtMost) {
    EXPECT_EQ(Format("{0:D99}", 7).size(), 99u);
    // The 99 decimals, and the 0 and the point before them.
    EXPECT_EQ(Format("{0:F99}", 0.5).size(), 101u);
    for (const char* pattern : {"{0:D100}", "{0:d100000}", "{0:N100000}", "{0:F100000}", "{0:X100000}", "{0:x100}"}) {
        EXPECT_THROW(Format(pattern, 7), std::invalid_argument) << pattern;
        EXPECT_THROW(Format(pattern, 7.0), std::invalid_argument) << pattern;
    }
    // Spelled out zeros count like a number after the letter, on either side of the point.
    const std::string zeros(100, '0');
    EXPECT_THROW(Format("{0:" + zeros + "}", 7), std::invalid_argument);
    EXPECT_THROW(Format("{0:0." + zeros + "}", 7.0), std::invalid_argument);
}
