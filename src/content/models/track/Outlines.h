#pragma once

#include <vector>

#include "engine/math/Math.h"

/// Flat shapes about the origin, for `MeshBuilder::Extrude` and `Polygon`.
namespace models {

/// With a corner at the top.
std::vector<Vec2> RegularOutline(int corners, float radius);
std::vector<Vec2> StarOutline(float radius);
/// Points up.
std::vector<Vec2> ChevronOutline(float width, float thickness);

}  // namespace models
