#pragma once

#include "engine/render/MeshBuilder.h"

/// Props that do no harm by themselves. Each stands on its origin and faces -z, unless said otherwise.
namespace models {

/// About its middle.
MeshBuilder Carton(float size);
/// A cracked board across the track, whose top is at its origin.
MeshBuilder RottenPlank(float width, float length);
MeshBuilder Amphora();
MeshBuilder Snowman();
/// From its origin along z.
MeshBuilder Trampoline(float width, float length);
MeshBuilder WindArch(float width);
/// About its hub.
MeshBuilder Pinwheel();
MeshBuilder HotAirBalloon();

// Slot 0 takes a block's colour, and slot 1 is plain.
MeshBuilder Totem(int colorId);
MeshBuilder Barrel(int colorId);

}  // namespace models
