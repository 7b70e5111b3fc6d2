#pragma once

#include "engine/render/MeshBuilder.h"

/// The pickups, each about its middle and facing -z. A coin is 0.8 m across, and the others about 1.2.
namespace models {

MeshBuilder Coin(Color rim, Color face);
MeshBuilder Magnet();
MeshBuilder Heart();
MeshBuilder ToyGlider();
MeshBuilder ToyRocket();
/// A jigsaw piece of a painting.
MeshBuilder PaintingPiece();
MeshBuilder PhotoCamera();
MeshBuilder GiftBox(Color paper, Color ribbon);

}  // namespace models
