#pragma once

#include "engine/render/MeshBuilder.h"

/// Whatever hurts is dark steel with orange stripes or spikes, unlike any block. Each stands on its origin and faces
/// -z, unless said otherwise.
namespace models {

// On the ground.
/// Hatches the ground that a hazard sweeps, about its middle.
MeshBuilder DangerZone(float width, float length);
/// Arrows that point at the hero down the lane of a shot, from the origin.
MeshBuilder LineOfFire(float length);
/// A groove with an arrow at either end, about its middle.
MeshBuilder Slideway(float width);
/// About its middle.
MeshBuilder WarningSign();

inline constexpr float kBollardHeight = 1.6f;
MeshBuilder BollardHatch();
MeshBuilder Bollard();
/// Upright, with its edge to the right.
MeshBuilder GuillotineBlade(float length);
MeshBuilder HingePost();
/// Two posts at the kerbs, and a beam at that height.
MeshBuilder Gantry(float height);
/// Hangs from its origin.
MeshBuilder PendulumArm(float length);
/// A spiked pole between two values of x.
MeshBuilder SpikedBar(float from, float to);
/// Faces -z, about its axle.
MeshBuilder SpikedWheel(float radius);
/// A spiked block, with a rod of that length above it.
MeshBuilder Weight(Vec3 size, float rod);
/// A ring round the track, about its middle, with an arm that hangs from its top.
MeshBuilder Tube(float radius, float arm, Color trim);
MeshBuilder Cart();

/// About its middle.
MeshBuilder SpikedBall(float radius, Color color);
/// The barrel points `pitch` degrees above the level, and ends at `CannonMuzzle`.
MeshBuilder Cannon(float pitch, Color barrel);
Vec3 CannonMuzzle(float pitch);
/// A gantry with a barrel at the middle, and one `spread` to either side.
MeshBuilder Turret(float height, float spread);
/// A chute on legs, which slopes down towards +x and holds a ball above its origin.
MeshBuilder Perch(float height);

}  // namespace models
