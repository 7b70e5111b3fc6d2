/*
 * Switches a child spotlight off at creation, on at a trigger entry and off at a trigger exit.
 */
#include "game/run/triggers/TriggerPointExample.h"

#include "engine/scene/SceneObject.h"

void TriggerPointExample::OnCreate() {
    spotLight = Object().At("Spotlight");
    spotLight->SetActive(false);
}

void TriggerPointExample::OnTriggerEnter(Collider&) {
    spotLight->SetActive(true);
}

void TriggerPointExample::OnTriggerExit(Collider&) {
    spotLight->SetActive(false);
}
