/*
 * Decides by the ground's colour whether what lies on it is dark or white; IconTint builds on
 * IsPale.
 */
#include "content/widgets/Colors.h"

#include <algorithm>

namespace widgets {

namespace {

/// The icons that are drawn in white, to be tinted; the others bring their own colours.
constexpr std::string_view kWhiteIcons[] = {
    "alert",    "arrow_down", "arrow_left", "arrow_right", "arrow_up",     "back",    "bell",  "camera",   "check",
    "clock",    "close",      "copy",       "document",    "fast_forward", "flip",    "grid",  "help",     "home",
    "infinity", "info",       "language",   "lock",        "logout",       "mail",    "minus", "music",    "next",
    "pause",    "play",       "plus",       "quality",     "ranking",      "restart", "save",  "settings", "share",
    "skip",     "sound",      "sound_off",  "unlock",      "user",         "vibrate", "video"};

}  // namespace

// The darkest channel decides, so a strong hue is not pale however bright its other channels are.
// kTrack passes with 0.83; kGlass fails by its alpha of 0.45 alone.
bool IsPale(Color ground) {
    return std::min({ground.r, ground.g, ground.b}) > 0.75f && ground.a > 0.5f;
}

Color IconTint(std::string_view icon, Color ground) {
    // Icons with their own colours get white even on a pale ground, as ink would darken them.
    const bool white = icon.ends_with("_glyph") || std::ranges::count(kWhiteIcons, icon) > 0;
    return white && IsPale(ground) ? kInk : kWhite;
}

}  // namespace widgets
