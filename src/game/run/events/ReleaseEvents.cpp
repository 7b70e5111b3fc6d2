/*
 * Turns kinematic bodies over to the physics simulation when the area is entered. The bridge uses
 * a list set from outside, while the other two collect the bodies below them at creation.
 */
#include "game/run/events/ReleaseEvents.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/RefsBelow.h"

void BridgeEvent::OnAreaDetected(SceneObject&, SceneObject*) {
    for (const auto& plank : breakPart) plank->SetKinematic(false);
}

void SnowballEvent::OnCreate() {
    snowballs = RefsBelow<RigidBody>(Object());
}

void SnowballEvent::OnAreaDetected(SceneObject&, SceneObject*) {
    for (const auto& snowball : snowballs) snowball->SetKinematic(false);
}

void BreakEvent::OnCreate() {
    boxes = RefsBelow<RigidBody>(Object());
}

void BreakEvent::OnAreaDetected(SceneObject& targetObject, SceneObject*) {
    for (const auto& box : boxes) {
        // Comes before the explosion, because a kinematic body does not react to forces.
        box->SetKinematic(false);
        box->AddExplosionForce(impactPower, targetObject.Position(), impactRadius);
    }
}
