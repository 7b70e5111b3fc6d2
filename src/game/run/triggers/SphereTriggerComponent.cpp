/*
 * Turns two marker points into a sphere collider at creation, then either draws that sphere or
 * hides the markers.
 */
#include "game/run/triggers/SphereTriggerComponent.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

void SphereTriggerComponent::OnCreate() {
    Trigger::OnCreate();
    const Vec3 centre = minVertex->LocalPosition();
    const float radius = Distance(centre, maxVertex->LocalPosition());
    auto& sphereCollider = Object().Require<SphereCollider>();
    sphereCollider.center = centre;
    sphereCollider.SetRadius(radius);
    if (DebugDrawing) {
        // The mesh has a radius of 0.5, so twice the wanted radius is the right scale: for 3, 0.5
        // * 6 = 3.
        Object()
            .AddChild("Sphere", {.position = centre, .scale = Vec3(2 * radius)})
            .Add<MeshRenderer>(MeshBuilder().Sphere(0.5f, kWhite).Build(), std::vector{debugMaterial});
    } else {
        HideMarkers();
    }
}
