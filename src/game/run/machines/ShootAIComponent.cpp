/*
 * Fires a counted series of shots and rearms on respawn. ShootAction either fires or adds to the
 * waiting time; ShootDecision, which runs after the actions in the same frame, ends the wait and
 * reports when the series is complete. The two share their progress through the component's
 * counters, as they hold no state themselves.
 */
#include "game/run/machines/ShootAIComponent.h"

#include "engine/base/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/RefsBelow.h"

namespace vandrel::ai {

void ShootAIComponent::OnCreate() {
    MoveSetAIComponent::OnCreate();
    firstState = currentState;
}

void ShootAIComponent::OnRespawn() {
    aiActive = false;
    if (firstState) currentState = firstState;
    stateTimeElapsed = 0;
    currentShootCount = 0;
    isShootDelay = false;
    elapsedDelayTime = 0;
}

void ShootAction::Act(StateController& controller) const {
    auto& cannon = dynamic_cast<ShootAIComponent&>(controller);
    // With a shootCount of 0 nothing is fired, and ShootDecision is true at once.
    if (cannon.isShootDelay || cannon.shootCount < 1) {
        cannon.elapsedDelayTime += Time::Delta();
        return;
    }
    SceneObject& shot =
        cannon.shootPrefab.Instantiate({.position = cannon.shootPosition->Position(), .rotation = kNoRotation});
    shot.Require<RigidBody>().velocity = cannon.shootDirection * cannon.shootSpeed;
    cannon.elapsedDelayTime = 0;
    cannon.isShootDelay = true;
    ++cannon.currentShootCount;
}

bool ShootDecision::Decide(StateController& controller) const {
    auto& cannon = dynamic_cast<ShootAIComponent&>(controller);
    // Tested before the wait, so no pause follows the last shot: with a shootCount of 3 it turns
    // true in the very frame of the third.
    if (cannon.currentShootCount == cannon.shootCount) return true;
    // The next shot then leaves in the following frame, when ShootAction runs again.
    if (cannon.elapsedDelayTime >= cannon.shootDelay) cannon.isShootDelay = false;
    return false;
}

void MultipleCannonComponent::OnCreate() {
    cannons = RefsBelow<ShootAIComponent>(Object());
}

void MultipleCannonComponent::OnAreaDetected(SceneObject&, SceneObject*) {
    for (const auto& cannon : cannons) cannon->Activate();
}

}  // namespace vandrel::ai
