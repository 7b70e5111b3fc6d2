#pragma once

#include "engine/render/Mesh.h"

class ParticleSystem;
class SceneObject;

namespace scenery {

/// Shows a mesh that turns about its own z axis for ever, by `speed` degrees a second.
void AddWheel(SceneObject& parent, MeshPtr mesh, const Placement& at, float speed);
/// Sends copies of a mesh across the sky ahead of the camera, `speed` metres a second along x.
ParticleSystem& AddFlight(SceneObject& holder, MeshPtr mesh, float rate, float speed);

}  // namespace scenery
