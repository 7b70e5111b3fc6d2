/*
 * Fits the box once, at creation, so markers moved later do not change it.
 */
#include "game/run/triggers/EventTriggerComponent.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

void EventTriggerComponent::OnCreate() {
    Trigger::OnCreate();
    // If either marker is unset, both are looked up by name.
    if (!minVertex || !maxVertex) {
        minVertex = Object().At("Min");
        maxVertex = Object().At("Max");
    }
    const Bounds between = Bounds::Between(minVertex->LocalPosition(), maxVertex->LocalPosition());
    auto& boxCollider = Object().Require<BoxCollider>();
    boxCollider.center = between.center;
    // The markers may stand in either order: a difference of -2 becomes 2.
    boxCollider.size = glm::abs(between.Size());
    HideMarkers();
}
