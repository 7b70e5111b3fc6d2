#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

/// Balances and amounts stop at the limits of 32 bits instead of wrapping.
constexpr int Saturate(int64_t amount) {
    return static_cast<int>(
        std::clamp<int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Cuts toward zero; what is not a number gives 0.
int Saturate(std::floating_point auto amount) {
    return std::isnan(amount) ? 0 : Saturate(static_cast<int64_t>(std::clamp<double>(amount, -1e10, 1e10)));
}

constexpr int SaturatingAdd(int a, int64_t b) {
    return Saturate(a + b);
}

constexpr int SaturatingMultiply(int a, int b) {
    return Saturate(int64_t{a} * b);
}
