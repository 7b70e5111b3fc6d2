/*
 * Gives the flights their age, height, forward speed and banked turn, and undoes their setup on
 * exit. Height goes straight into the position while SetForwardSpeed zeroes the vertical velocity;
 * gravity, which the flights switch off on entry, comes back in ExitState.
 */
#include "game/player/states/FlightState.h"

#include "engine/base/Time.h"
#include "game/core/physics/RigidbodyInterface.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/run/flow/LevelManager.h"

namespace Kestrow::State {

// Age counts from construction, not from EnterState.
FlightState::FlightState(SnowBoardPlayer& player) : PlayerState(player), startTime(Time::SinceSceneLoad()) {}

float FlightState::Age() const {
    return Time::SinceSceneLoad() - startTime;
}

Vec3 FlightState::LastEnterMapPosition() {
    const SceneObject* segment = Carrowen::Pathwright::LevelManager::Instance().LastEnterMap();
    return segment ? segment->Position() : kZero;
}

void FlightState::ExitState() {
    player.rigidbodyInterface->SetUseGravity(true);
    // Drops the sideways speed and keeps the rest.
    player.SetVelocity(player.Velocity() * Vec3(0, 1, 1));
    player.BoardParentGO->SetActive(true);
}

void FlightState::RotateTo(float bankDuration) {
    SceneObject& hero = player.Object();
    const Vec3 velocity = player.Velocity();
    const float rate = Length(velocity) * player.turnSpeedPerFixedTime;
    const Quat turned = Slerp(hero.Rotation(), LookRotation(velocity), rate * Time::kStep);

    // 1 right at a change of direction and 0 after bankDuration; halfway through, he banks at half
    // the greatest angles.
    const float fresh = 1 - Clamp01((Time::Now() - player.LastChangeDirectionTime()) / bankDuration);
    const float bank = player.IsRightMoving ? fresh : -fresh;
    hero.SetRotation(turned * AngleAxis(-bank * player.maxFlyTurnInclinedAngleByForward, kForward) *
                     AngleAxis(bank * player.maxFlyTurnInclinedAngleByUp, kUp));
}

void FlightState::SetHeight(float y) {
    const Vec3 position = player.Object().Position();
    player.Object().SetPosition({position.x, y, position.z});
}

void FlightState::SetForwardSpeed(float speed) {
    player.SetVelocity({player.Velocity().x, 0, speed});
}

}  // namespace Kestrow::State
