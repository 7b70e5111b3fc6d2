#pragma once

#include <functional>
#include <vector>

#include "engine/render/MeshBuilder.h"

/// The kit that chapters are dressed with. A model is returned as a part, to be appended to a larger mesh: it stands on
/// its origin and faces -z, towards the rider.
namespace scenery {

inline constexpr Placement kMirrored{.scale = {-1, 1, 1}};

/// The part together with its mirror image across x = 0.
MeshBuilder BothSides(const MeshBuilder& part);

/// Draws a cross-section of (x, y) points, listed from left to right over the top, along z from 0 to `length`.
/// It is cut every `step` metres, so that it follows the bend, and the pieces take the colours in turn; pieces of one
/// colour in a row are drawn as one, up to 4 m long.
MeshBuilder Sweep(const std::vector<Vec2>& section, float length, float step, const std::vector<Color>& colors);
/// A level sweep between two x.
MeshBuilder Band(float left, float right, float height, float length, float step, const std::vector<Color>& colors);
/// Copies of a part every `step` metres along z, the first half a step in.
MeshBuilder Row(const MeshBuilder& part, float length, float step);
/// Thin slivers strewn along the riding surface, which show the speed: tracks in snow, ripples in sand.
MeshBuilder Streaks(int count, float length, Color color);
/// A smooth line that sags between two points; `share` runs from 0 to 1.
Vec3 Sagging(Vec3 from, Vec3 to, float sag, float share);

/// A menu's floating island, 6 m across, with its level top at y = 0 and its tip 2.3 m below.
MeshBuilder Island(Color top, Color rim, Color upperRock, Color lowerRock);
/// Where a model stands on an island.
Placement OnIsland(float x, float z, float scale = 1, float yaw = 0);
/// A level ribbon just above y = 0 along a curve through (x, z) points: a path, a brook.
MeshBuilder Path(const std::vector<Vec2>& points, float width, Color color, Color otherColor);

}  // namespace scenery
