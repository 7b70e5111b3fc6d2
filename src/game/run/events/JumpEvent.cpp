/*
 * Passes a force from the area to the jumper that enters it. Objects without a `JumperComponent`
 * are ignored; one that has it also needs a `RigidbodyInterface`.
 */
#include "game/run/events/JumpEvent.h"

#include "engine/scene/SceneObject.h"
#include "game/core/physics/RigidbodyInterface.h"

void JumperComponent::GiveJumpForce(Vec3 force, ForceMode mode) {
    Object().Require<RigidbodyInterface>().AddForce(force, mode);
}

void JumpEvent::OnAreaDetected(SceneObject& targetObject, SceneObject*) {
    if (auto* jumper = targetObject.Get<JumperComponent>())
        jumper->GiveJumpForce({0, heightForce, frontForce}, forceMode);
}
