#pragma once

#include <vector>

#include "engine/render/MeshBuilder.h"

namespace scenery {

/// A round-headed door or window that stands on `foot`, seen from -z.
MeshBuilder ArchedPanel(Vec2 size, Color color, Vec3 foot = kZero);
/// A wall across x with a round-headed opening, which reaches below y = 0 to the water. `size` is above y = 0.
MeshBuilder Archway(Vec3 size, Vec2 opening, Color stone, Color lining);
/// Half a ball on a drum with windows. It stands on its origin, and is 1.8 radii tall without its finial.
MeshBuilder Dome(float radius, Color shell, Color drum, Color windows, Color finial);
/// A turned shape whose rings take the colours in turn, bottom first.
MeshBuilder Banded(const std::vector<Vec2>& profile, const std::vector<Color>& colors, int sides);
/// 1 m tall, hanging from its origin.
MeshBuilder Bell();

}  // namespace scenery
