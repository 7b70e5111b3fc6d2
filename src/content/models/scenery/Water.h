#pragma once

#include "engine/math/Random.h"
#include "engine/render/MeshBuilder.h"

namespace scenery {

/// A boat along z that floats at y = 0, with a level deck at `size.y` and a stripe below it.
MeshBuilder Hull(Vec3 size, Color planks, Color stripe, Color deck);
/// Bright wavelets on both sides of one slice, between two distances from the middle.
MeshBuilder Wavelets(int count, float nearest, float farthest, float level, Color color, RandomStream& random);
/// With spread wings 1 m across, flying towards +x.
MeshBuilder Bird(Color feathers, Color wingTips);

}  // namespace scenery
