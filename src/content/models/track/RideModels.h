#pragma once

#include <vector>

#include "engine/render/MeshBuilder.h"

/// What the hero rides on. Each stands on the ground and runs from its origin along z. Panels use the slots of
/// `TrackKit`, to show his colour.
namespace models {

/// A wedge whose sides slope too, so that a hero who comes from the side is turned away and not stopped.
struct RampShape {
    float width, rise, length;

    /// The foot's left and right, the lip's, and those of the base behind the lip.
    std::vector<Vec3> Corners() const;
};

MeshBuilder Ramp(const RampShape& shape, Color surface, Color trim);
/// A ramp with the arrows of a boost.
MeshBuilder Kicker(const RampShape& shape);
MeshBuilder JumpPad(float width, float length);
MeshBuilder TrickPad(float width, float length);
MeshBuilder BoostPanel(float width, float length);
/// Through the points of its top.
MeshBuilder Rail(const std::vector<Vec3>& top);
MeshBuilder Bridge(float width, float length, Color trim);

}  // namespace models
