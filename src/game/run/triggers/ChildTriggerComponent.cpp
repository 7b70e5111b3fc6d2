/*
 * Passes each entry on to the listeners registered for the other object's tag, together with the
 * part that was touched.
 */
#include "game/run/triggers/ChildTriggerComponent.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/run/triggers/IEventPlay.h"

// Duplicates are kept: a listener added twice for one tag is called twice.
void ChildTriggerComponent::AddOnTriggerListener(IEventPlay& trigger, std::string targetTag) {
    listTriggers.push_back({trigger, std::move(targetTag)});
}

void ChildTriggerComponent::OnTriggerEnter(Collider& other) {
    for (const TriggerSet& set : listTriggers) {
        if (set.onTrigger && other.Object().tag == set.targetTag) {
            set.onTrigger->OnAreaDetected(other.Object(), &Object());
        }
    }
}
