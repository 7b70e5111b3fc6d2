/*
 * Builds the number texts that labels show; the larger formats fall back on `AmountText`.
 */
#include "game/core/text/NumberTexts.h"

#include <algorithm>
#include <array>

#include "engine/base/Format.h"

std::string AmountText(int64_t amount) {
    return Format("{0:n0}", amount);
}

std::string UnitConversion(int64_t amount, int64_t shortFrom) {
    // The division drops the remainder, so amounts are never rounded up.
    return amount < shortFrom ? AmountText(amount) : AmountText(amount / kMillion) + "m";
}

std::string MultipliedAmountText(int64_t amount, int multiplier) {
    constexpr std::array kWithIcon = {2, 3, 4, 5, 10};  // in the order of the inline sprites
    const auto icon = std::ranges::find(kWithIcon, multiplier);
    // The position in the array is the sprite's number: 5 gives sprite 3, while 7 has no icon.
    return icon == kWithIcon.end() ? AmountText(amount)
                                   : Format("<sprite={0}> {1:n0}", icon - kWithIcon.begin(), amount);
}

std::string CountdownText(int64_t milliseconds) {
    // Part seconds are dropped, so the last 999 ms already read "00:00:00".
    const int64_t seconds = std::max<int64_t>(milliseconds, 0) / 1000;
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}
