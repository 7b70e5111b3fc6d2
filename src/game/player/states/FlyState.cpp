/*
 * Moves the hero under the glider: EnterState swaps the board for it, makes the collider a trigger
 * and fixes the target height; each physics step then changes his height, steers and turns him,
 * and ExitState puts things back. Sideways speed comes from how far the finger's axis leads
 * smoothedAxis, which trails it.
 */
#include "game/player/states/FlyState.h"

#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/physics/RigidbodyInterface.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/components/FeverComponent.h"
#include "game/player/input/InputManager.h"

namespace Kestrow::State {

using Carrowen::Pathwright::InputManager;

FlyState::FlyState(SnowBoardPlayer& player, bool isFirstFly, bool isLastFly)
    : FlightState(player), isFirstFly(isFirstFly), isLastFly(isLastFly) {}

void FlyState::EnterState() {
    LogEntry();
    SoundManager& sounds = SoundManager::Instance();
    if (!isLastFly) audioSource = sounds.PlaySoundInParent(sounds.Gliding, player.Object(), true);
    // Starting level with the finger avoids a sideways jolt from a touch already off centre.
    smoothedAxis = InputManager::Instance().HorizontalAxis();
    riseProgress = 0;
    enterHeight = player.Object().Position().y;
    // Fixed once, so later segments do not change it.
    flyingHeight = LastEnterMapPosition().y + flyYPosition;

    player.myCollider->SetTrigger(true);
    player.rigidbodyInterface->SetUseGravity(false);
    player.SetVelocity({0, 0, player.maxVelocity() * player.flyMaxZVelocityMagnification});
    player.BoardParentGO->SetActive(false);
    player.AlbatrossBody->SetActive(true);
    player.BodyPivot().SetLocalRotation(kNoRotation);
    player.OnFlyAnimation();
}

void FlyState::ExitState() {
    constexpr float kGraceSeconds = 1.5f;  // covers his fall
    FlightState::ExitState();
    player.myCollider->SetTrigger(false);
    player.AlbatrossBody->SetActive(false);
    SoundManager::Instance().StopSound(audioSource);
    player.feverComponent->StartRightOnFever(kGraceSeconds);
}

void FlyState::OnPhysicsStep() {
    constexpr float kFirstDescentSeconds = 3;
    Rise(isFirstFly ? kFirstDescentSeconds : player.flyPrepareDuration);
    if (!isFirstFly) ChangeVelocityByMoveDistance();
    // A reach of 0 holds the first flight at x = 0.
    const float reach = isFirstFly ? 0 : maxXPosition;
    player.KeepBetween(-reach, reach);
    RotateTo(player.durationOfFlyTurnCalibration);
    LimitVelocity();
}

void FlyState::Rise(float duration) {
    if (Age() >= duration) return;
    riseProgress += Time::kStep / duration;
    // Both ends are fixed, so the change is even: from 2 to 6, a progress of 0.5 gives 4.
    SetHeight(Lerp(enterHeight, flyingHeight, riseProgress));
}

void FlyState::ChangeVelocityByMoveDistance() {
    const InputManager& input = InputManager::Instance();
    const float axis = input.HorizontalAxis();
    // Without a touch the lead is 0, and so is the sideways speed.
    if (!input.OnTouch) smoothedAxis = axis;
    player.SetVelocity({(axis - smoothedAxis) * flyHorizontalSpeed, 0, player.Velocity().z});
    // Trails only after the speed is taken: an axis of 0.5 against 0.4 has just given 0.1 * 20 = 2
    // m/s.
    smoothedAxis = TrailFinger(smoothedAxis, axis);
}

void FlyState::LimitVelocity() {
    SetForwardSpeed(player.maxFlyVelocity * player.flyMaxZVelocityMagnification);
}

bool FlyState::isStateEnd() const {
    return !isLastFly && Age() >= player.flyDuration;
}

}  // namespace Kestrow::State
