/*
 * Names six colours as compile-time constants, written as 0xRRGGBB, so that models and looks draw
 * on the same shades.
 */
#pragma once

#include "engine/math/Color.h"

/// The game's colours.
namespace palette {

inline constexpr Color kInk = Rgb(0x1F2A52);
inline constexpr Color kSnow = Rgb(0xF7FBFF);
inline constexpr Color kCoral = Rgb(0xFF4F6D);
inline constexpr Color kSun = Rgb(0xFFC233);
inline constexpr Color kTeal = Rgb(0x12CDB4);
inline constexpr Color kViolet = Rgb(0x7A5CFF);

}  // namespace palette
