/*
 * Fires a ball from every shoot point but one picked at random, once per respawn, when the
 * inherited elaspedTime reaches the inherited duration.
 */
#include "game/run/hazards/TripleShooterComponent.h"

#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

void TripleShooterComponent::OnRespawn() {
    BollardComponent::OnRespawn();
    needShoot = false;
    isDone = false;
}

void TripleShooterComponent::OnFrame() {
    constexpr float kBallSpeed = 10;
    BollardComponent::OnFrame();
    // Once set, it stays set until the next respawn, whatever the base does with its timer
    // afterwards.
    if (!needShoot) needShoot = elaspedTime >= duration;
    if (!needShoot || isDone) return;
    isDone = true;
    const int skipped = Random::Int(0, 3);
    for (int i = 0; i < std::ssize(shootPoints); ++i) {
        if (i == skipped) continue;
        SceneObject& ball = ballPrefab.Instantiate({.position = shootPoints[i]->Position(), .rotation = kNoRotation});
        ball.Require<RigidBody>().velocity = -Object().Forward() * kBallSpeed;
    }
}
