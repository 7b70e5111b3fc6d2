#pragma once

#include "engine/render/MeshBuilder.h"

/// Things in one of a chapter's four colours, with that colour's mark. Slot 0 takes the colour, and slot 1 is plain.
namespace models {

inline constexpr float kBlockSize = 1.5f;

/// A circle, a triangle, a diamond or a pentagon, which look alike in size.
std::vector<Vec2> ColorMark(int colorId, float size);

/// About its middle.
MeshBuilder Block(int colorId);
/// About its middle.
MeshBuilder PaintCan(int colorId);
/// A puddle on the ground, and the can that pours it.
MeshBuilder SpilledPaint(int colorId, float width);

}  // namespace models
