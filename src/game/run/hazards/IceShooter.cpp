/*
 * Entering starts one shooting routine; leaving or being disabled only clears onPlayer, which the
 * loop reads after each wait.
 */
#include "game/run/hazards/IceShooter.h"

#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Names.h"

void IceShooter::OnStart() {
    shootPoint = Object().At(kShootPoint).LocalPosition();
}

void IceShooter::OnAreaDetected(SceneObject& targetObject, SceneObject*) {
    // The tag is tested first, so that other objects never set onPlayer; a repeated entry of the
    // player starts nothing.
    if (targetObject.tag != Tags::kPlayer || std::exchange(onPlayer, true)) return;
    shooting.Stop();  // one that is still in its last wait would go on beside the new one
    shooting = StartRoutine(Shoot());
}

void IceShooter::OnAreaExit(SceneObject& targetObject) {
    if (targetObject.tag == Tags::kPlayer) onPlayer = false;
}

Routine IceShooter::Shoot() {
    while (onPlayer) {
        // The point is kept in local space and converted for each shot, so it follows a shooter
        // that moves.
        SceneObject& ball = iceBall.Instantiate({.parent = &Object(), .position = Object().ToWorld(shootPoint)});
        if (isShooter) {
            ball.SetRotation(kNoRotation);
            ball.Require<RigidBody>().AddForce({0, Random::Range(400, 500), Random::Range(-800, -600)});
        }
        co_await Seconds(waitShootTime);
    }
}
