#include "content/models/scenery/Moving.h"

#include "content/models/scenery/Distance.h"
#include "content/widgets/Motion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace scenery {

void AddWheel(SceneObject& parent, MeshPtr mesh, const Placement& at, float speed) {
    SceneObject& wheel = parent.AddChild("Axle", at).AddChild("Wheel");
    wheel.Add<MeshRenderer>(std::move(mesh), std::vector{DefaultMaterial()});
    widgets::Turn(wheel, {0, 0, speed});
}

ParticleSystem& AddFlight(SceneObject& holder, MeshPtr mesh, float rate, float speed) {
    ParticleSystem& flight = AddDrift(holder, rate, {speed, 0, 0});
    // The camera looks down, so this is some 10 m above the track. They set out to one side, and cross it.
    flight.Object().SetLocalPosition({-speed, 20, 46});
    flight.box = {20, 4, 10};
    flight.look = ParticleSystem::Look::Mesh;
    flight.mesh = std::move(mesh);
    flight.lifetime = 3;
    flight.flutter = 0;
    return flight;
}

}  // namespace scenery
