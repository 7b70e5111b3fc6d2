#pragma once

#include <functional>

#include "engine/math/Random.h"
#include "engine/render/MeshBuilder.h"

class ParticleSystem;
class SceneObject;

namespace scenery {

/// Far silhouettes belong between these distances: beyond the fog, and within the camera's reach.
inline constexpr float kSkylineNear = 170;
inline constexpr float kSkylineFar = 300;

/// That far away, `bearing` degrees to the right of the track's direction, and facing the middle.
Placement OnHorizon(float bearing, float distance, float height = 0, float scale = 1);
/// `count` parts all round the horizon at uneven steps, each made anew by `make`.
MeshBuilder HorizonRing(int count, float distance, const std::function<MeshBuilder(RandomStream&, int index)>& make);
/// Shows a layer of skyline, unbent: `haze` (0 to 1) of it is fog, and all of it below the horizon, clearing over
/// `mistHeight` metres. Below a holder that stays under the camera, it leaves out every face that the camera cannot
/// see from there.
void AddSkyline(SceneObject& holder, const MeshBuilder& layer, float haze, float mistHeight);
/// A sun or moon with a halo. Put it into a layer without haze.
MeshBuilder SkyDisc(float radius, Color color, Color halo);

/// Fills the air ahead of the camera with things that drift down. The caller gives them their look.
ParticleSystem& AddDrift(SceneObject& holder, float rate, Vec3 wind);

}  // namespace scenery
