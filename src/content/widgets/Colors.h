#pragma once

#include <string_view>

#include "content/Palette.h"

/// The interface's colours beside the palette's. Teal goes on, sun pays, coral warns, violet names.
namespace widgets {

using palette::kCoral, palette::kInk, palette::kSnow, palette::kSun, palette::kTeal, palette::kViolet;

inline constexpr Color kRow = Rgb(0xEDF2FC);    // a row or a well on a white card
inline constexpr Color kTrack = Rgb(0xD3DCF0);  // the empty part of a meter on a white card
inline constexpr Color kMuted = Rgb(0x66739E);  // lesser text on a white card
inline constexpr Color kSky = Rgb(0x3F8CFA);
inline constexpr Color kGlass = kInk.WithAlpha(0.45f);  // behind white things that lie on the 3D view

/// Whether text on that ground has to be dark.
bool IsPale(Color ground);
/// What makes an icon show on that ground.
Color IconTint(std::string_view icon, Color ground);

}  // namespace widgets
