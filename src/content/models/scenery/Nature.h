#pragma once

#include <optional>

#include "engine/render/MeshBuilder.h"

namespace scenery {

inline constexpr Color kBark = Rgb(0x7A5546);

/// 5 m tall, with a hem of snow on each tier if it is given one.
MeshBuilder Pine(Color needles, std::optional<Color> snow = {});
/// 5 m tall, with a crown of three clumps that is lighter on top.
MeshBuilder LeafyTree(Color leaves, Color highlight, int seed = 0, Color bark = kBark, int sides = 6);
/// A clump of leaves or of cloud, 2 m across and centred on its origin, with `sides` facets round it.
MeshBuilder Clump(Color color, Color highlight, int seed = 0, int sides = 6);
/// 2 m across, with snow or moss on top.
MeshBuilder Boulder(Color stone, Color cap, int seed = 0);
/// A craggy mountain with a cap over its top third.
MeshBuilder Peak(float radius, float height, Color rock, Color cap, int seed = 0);
/// 6 m wide, with a flat underside at y = 0. It shines by itself.
MeshBuilder Cloud(Color color, int seed = 0);
/// A two-sided blade from the origin to `tip`: a leaf, a frond, a pennant.
MeshBuilder Blade(Vec3 tip, Vec3 halfWidth, Color color);

}  // namespace scenery
