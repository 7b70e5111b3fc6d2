/*
 * Flies the hero on a rocket in place of his board. Entry forgets the last flip, launches him and
 * swaps the models; each step draws him to the middle of the track and points the rocket along his
 * velocity. Exit puts back the rocket's pose, the collider and the camera, and relies on the body
 * that entry looked up.
 */
#include "game/player/states/RocketState.h"

#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/physics/RigidbodyInterface.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/input/InputManager.h"
#include "game/player/states/JumpState.h"
#include "game/run/camera/CameraBehavior.h"

namespace Kestrow::State {

using Carrowen::Pathwright::CameraBehavior;
using Carrowen::Pathwright::InputManager;

void RocketState::EnterState() {
    constexpr Vec3 kLaunchVelocity{0, 30, 30};
    LogEntry();
    JumpState::ForgetFlip();
    SoundManager& sounds = SoundManager::Instance();
    audioSource = sounds.PlaySoundInParent(sounds.RocketLaunch, player.Object(), true);
    centringProgress = 0;
    xEuler = 90;

    player.myCollider->SetTrigger(true);
    player.rigidbodyInterface->SetUseGravity(true);
    player.Object().SetRotation(kNoRotation);
    player.SetVelocity(kLaunchVelocity);
    player.BoardParentGO->SetActive(false);
    player.RocketBody->SetActive(true);
    player.BodyPivot().SetLocalRotation(kNoRotation);
    player.OnFlyAnimation();

    rocketBody = player.RocketBody->At("body");
    // Kept before any step turns the body, so that exit can restore the pose that a pitch of 90
    // stands for.
    rocketDefaultRot = rocketBody->LocalRotation();
    CameraBehavior::Instance().ChangeState(CameraBehavior::CameraState::ROCKET);
}

void RocketState::ExitState() {
    FlightState::ExitState();
    player.myCollider->SetTrigger(false);
    player.RocketBody->SetActive(false);
    rocketBody->SetLocalRotation(rocketDefaultRot);
    SoundManager::Instance().StopSound(audioSource);
    CameraBehavior::Instance().ChangeState(CameraBehavior::CameraState::FOLLOW);
}

void RocketState::OnPhysicsStep() {
    Centre();
    RotateRocket();
}

void RocketState::Centre() {
    constexpr float kSeconds = 3;
    if (Age() >= kSeconds) return;
    const Vec3 position = player.Object().Position();
    // Starts from his present x, not the one at launch, so the pull begins gently and grows: at a
    // progress of 0.25, an x of 4 becomes 3.
    player.Object().SetPosition({Lerp(position.x, 0, centringProgress), position.y, position.z});
    centringProgress += Time::kStep / kSeconds;
}

void RocketState::RotateRocket() {
    const Vec3 velocity = player.Velocity();
    // With no speed upward or forward there is no angle to point at.
    if (Approximately(velocity.y, 0) && Approximately(velocity.z, 0)) return;
    // This is the spin per step and it keeps growing, ten times as fast while a finger is down.
    yEuler += Time::kStep * (InputManager::Instance().OnTouch ? 1 : 0.1f);
    rocketBody->Rotate({0, yEuler, 0});

    const float pitch = 90 - std::atan2(velocity.y, velocity.z) * kRadToDeg;
    // Turns by the change in pitch alone, which leaves the spin in place. Level flight gives 90,
    // an equal climb 45 and an equal fall 135, so going from level to that climb turns it by -45.
    rocketBody->SetRotation(AngleAxis(pitch - xEuler, kRight) * rocketBody->Rotation());
    xEuler = pitch;
}

// Sets the climb and forward speed outright, even when he is slower, and leaves only x as it was.
void RocketState::LimitVelocity() {
    player.SetVelocity({player.Velocity().x, 20, 17});
}

}  // namespace Kestrow::State
