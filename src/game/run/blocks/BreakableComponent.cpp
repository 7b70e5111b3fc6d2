/*
 * Gathers the pieces and child triggers below it once, on creation, and bursts all those pieces
 * when a suitable trigger reports a hit.
 */
#include "game/run/blocks/BreakableComponent.h"

#include "engine/scene/RefsBelow.h"
#include "game/run/blocks/BreakablePieceComponent.h"
#include "game/run/triggers/ChildTriggerComponent.h"

void BreakableComponent::OnCreate() {
    breaks = RefsBelow<BreakablePieceComponent>(Object());
    for (auto* part : Object().GetAllInChildren<ChildTriggerComponent>()) part->AddOnTriggerListener(*this, targetTag);
}

void BreakableComponent::OnAreaDetected(SceneObject& targetObject, SceneObject* myObject) {
    // Each trigger below reports here, so the tag of the trigger that was entered decides, not the
    // visitor's.
    if (!myObject || myObject->tag != breakTag) return;
    for (const auto& piece : breaks) {
        piece->Break(breakForce, targetObject.Position() + breakOffset, breakRadius, lifeTime);
    }
}
