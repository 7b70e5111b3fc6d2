/*
 * Listens to its triggers from creation on, and when one tagged bounceTag reports an entry, kicks
 * the body found from the entering object upwards.
 */
#include "game/run/hazards/BouncableComponent.h"

#include "engine/scene/SceneObject.h"
#include "game/core/physics/RigidbodyInterface.h"
#include "game/run/triggers/ChildTriggerComponent.h"

void BouncableComponent::OnCreate() {
    const auto triggers =
        isSelfTrigger ? Object().GetAll<ChildTriggerComponent>() : Object().GetAllInChildren<ChildTriggerComponent>();
    for (auto* trigger : triggers) trigger->AddOnTriggerListener(*this, targetTag);
}

void BouncableComponent::OnAreaDetected(SceneObject& targetObject, SceneObject* myObject) {
    if (myObject && myObject->tag == bounceTag) BounceToPlayer(targetObject);
}

void BouncableComponent::BounceToPlayer(SceneObject& targetObject) {
    // Entering several triggers at once gives one kick; the rest are ignored until Clean runs.
    if (std::exchange(isDirty, true)) return;
    CallAfter(
        dirtyDelay, [this] { Clean(); }, "Clean");
    if (auto* body = targetObject.GetInParent<RigidbodyInterface>()) {
        // Adds to the motion: falling at 3 m/s, a kick of 10 straight up leaves 7 m/s upwards.
        body->SetVelocity(body->Velocity() + bounceDir * bounceLength);
    }
}
