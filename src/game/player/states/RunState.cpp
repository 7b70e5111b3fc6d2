/*
 * Turns the hero towards his velocity on each step, while held directions push him sideways by
 * force. The push changes the velocity, and the turning then follows it.
 */
#include "game/player/states/RunState.h"

#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "game/core/physics/RigidbodyInterface.h"
#include "game/player/SnowBoardPlayer.h"

namespace Kestrow::State {

RunState::RunState(SnowBoardPlayer& player, float sidewaysForce, float turnSpeed, bool ignoreY, bool isSlerpTurn)
    : PlayerState(player),
      sidewaysForce(sidewaysForce),
      turnSpeedPerFixedTime(turnSpeed),
      isHorizontalParallel(ignoreY),
      isSlerpTurn(isSlerpTurn) {}

void RunState::RotateToVelocity() {
    const Vec3 velocity = player.Velocity() * Vec3(1, isHorizontalParallel ? 0 : 1, 1);
    // Too slow to have a clear heading, so he keeps the one he has.
    if (Length(velocity) <= 0.1f) return;
    const RayHit ground = player.FindGround(5);
    const Quat target = LookRotation(velocity, ground ? ground.normal : kUp);
    // The share grows with speed: 10 m/s, a turn speed of 0.5 and a step of 0.02 s close a tenth
    // of the gap.
    const float share = Length(velocity) * turnSpeedPerFixedTime * Time::kStep;
    SceneObject& hero = player.Object();
    hero.SetRotation(isSlerpTurn ? Slerp(hero.Rotation(), target, share) : Lerp(hero.Rotation(), target, share));
}

void RunState::Push(float rightwards) {
    // The cross product points right along the slope under him, wherever he faces, because it uses
    // the world's forward.
    player.rigidbodyInterface->AddForce(Cross(player.Object().Up(), kForward) * rightwards);
}

}  // namespace Kestrow::State
