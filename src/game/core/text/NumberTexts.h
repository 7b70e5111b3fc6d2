#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Color.h"

inline constexpr int64_t kMillion = 1'000'000;
/// Of a number while it counts up.
inline constexpr Color kCountingYellow{1, 0.92f, 0.016f, 1};

/// "1,234".
std::string AmountText(int64_t amount);
/// The same, but in whole millions from `shortFrom` up: 2,500,000 is "2m".
std::string UnitConversion(int64_t amount, int64_t shortFrom = kMillion);
/// The amount behind the inline icon of a coin multiplier, where that has one.
std::string MultipliedAmountText(int64_t amount, int multiplier);
/// "26:05:03" for a span in milliseconds; the hours count whole days too. A negative span is "00:00:00".
std::string CountdownText(int64_t milliseconds);
