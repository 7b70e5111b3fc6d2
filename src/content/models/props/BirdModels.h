#pragma once

#include "engine/render/MeshBuilder.h"

/// Birds, in the parts that move, and what they carry. They face +z. A wing or a flipper is the one on `side`
/// (-1 or 1), about its shoulder.
namespace models {

/// Stands on its origin, 1.4 m tall.
MeshBuilder PenguinBody();
MeshBuilder PenguinFlipper(float side);
MeshBuilder PenguinFoot();
MeshBuilder EagleBody();
MeshBuilder EagleWing(float side);
// About their middles.
MeshBuilder Jewel();
MeshBuilder CoinSack();

}  // namespace models
