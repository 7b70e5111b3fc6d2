/*
 * Lets a resting piece fly off under physics and puts it back to rest. Break makes it solid and
 * dynamic and may schedule its hiding; Init reverses these steps and runs on each respawn.
 */
#include "game/run/blocks/BreakablePieceComponent.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Names.h"

void BreakablePieceComponent::OnCreate() {
    ResetableGameObject::OnCreate();
    collider = Object().Get<Collider>();
    rigidBody = Object().Require<RigidBody>();
    rigidBody->SetKinematic(true);
}

void BreakablePieceComponent::Break(float force, Vec3 impactPos, float radius, float visibleTime) {
    if (collider) collider->SetTrigger(false);
    if (rigidBody) {
        // A kinematic body does not respond to forces, so this has to precede the explosion.
        rigidBody->SetKinematic(false);
        rigidBody->AddExplosionForce(force, impactPos, radius);
    }
    Object().SetLayer(LayerNames::kOnlyGround);
    if (visibleTime > 0) CallAfter(visibleTime, [this] { DeActivate(); });
}

void BreakablePieceComponent::Init() {
    // A hiding still pending from the last Break would otherwise remove the piece after it was
    // laid again.
    CancelCalls();
    if (collider) collider->SetTrigger(true);
    if (rigidBody) {
        rigidBody->SetKinematic(true);
        // Speed from the last throw must not carry over into the next one.
        rigidBody->velocity = rigidBody->angularVelocity = kZero;
    }
    Object().SetLayer(LayerNames::kDefault);
    Object().SetActive(true);
}

void BreakablePieceComponent::DeActivate() {
    Object().SetActive(false);
}

void BreakablePieceComponent::OnRespawn() {
    ResetableGameObject::OnRespawn();
    Init();
}
