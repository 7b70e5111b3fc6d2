#pragma once

#include <cstdint>
#include <string>

inline constexpr int64_t kMillion = 1'000'000;

/// "1,234".
std::string AmountText(int64_t amount);
/// The same, but in whole millions from `shortFrom` up: 2,500,000 is "2m".
std::string ShortAmountText(int64_t amount, int64_t shortFrom = kMillion);
/// "26:05:03" for a span in milliseconds; the hours count whole days too. A negative span is "00:00:00".
std::string CountdownText(int64_t milliseconds);
