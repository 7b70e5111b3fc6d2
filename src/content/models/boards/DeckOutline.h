#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Math.h"

/// The points of the path with the id "outline" in an SVG text, in its units. The path may use M, L, Q and Z, all
/// absolute, with blanks between the words. Empty where the text has no such path.
std::vector<Vec2> ReadDeckOutline(std::string_view svg);
