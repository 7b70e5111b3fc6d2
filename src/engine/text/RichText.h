#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

/// A character or an inline picture of a rich text, with the style that the tags around it give it.
struct RichCharacter {
    char32_t code = 0;
    std::optional<int> sprite;
    std::optional<Color> color;
    float size = 0;
};

/// Reads <color=#RRGGBB[AA]> or <color=white>, <size=N>, <size=N%>, their closing tags and <sprite=N>. Anything else in
/// angle brackets is text.
std::vector<RichCharacter> ParseRichText(std::string_view text, float size);
