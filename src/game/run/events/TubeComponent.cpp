/*
 * Adds a backward push of `bounceLength` to the toucher's current velocity, then ignores further
 * contacts until `Clean` runs `dirtyDelay` seconds later and clears `isDirty`.
 */
#include "game/run/events/TubeComponent.h"

#include "engine/scene/SceneObject.h"
#include "game/core/Names.h"
#include "game/core/physics/RigidbodyInterface.h"

void TubeComponent::OnAreaDetected(SceneObject& targetObject, SceneObject* myObject) {
    if (isDirty || !myObject) return;
    isDirty = true;
    if (myObject->tag == Tags::kNeonObstacles) {
        auto* body = targetObject.Get<RigidbodyInterface>();
        if (!body) return;
        body->SetVelocity(body->Velocity() + kBack * bounceLength);
    }
    CallAfter(dirtyDelay, [this] { Clean(); });
}
