/*
 * Drives the ride on snow. Each physics step on the ground finds the slope, reads the steering,
 * rebuilds the velocity along and across that slope, and then turns and leans the hero. Steering
 * is the lead of the finger's axis over smoothedAxis, which trails it. Lean feeds back, as the
 * angle it sets brakes him in the next step. The left and right events play and stop the drift
 * sounds, and their ends also stop the spray.
 */
#include "game/player/states/FreeRunState.h"

#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/physics/RigidbodyInterface.h"
#include "game/data/records/CharacterData.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/effects/PlayerEffectComp.h"
#include "game/player/input/InputManager.h"
#include "game/player/states/LandingJudgement.h"

namespace Kestrow::State {

using Carrowen::Pathwright::InputManager;

namespace {

constexpr float kSidewaysGain = 40;      // m/s for each unit that the finger is ahead
constexpr float kGripRecovery = 2;       // seconds after an accelerator until the steering bites fully again
constexpr float kSharpTurn = 0.075f;     // a reversal of the steering by more than this throws him into a lean
constexpr float kRollPerSteering = 350;  // degrees
constexpr float kMostRoll = 70;
constexpr float kFullBrakeLean = 60;
constexpr float kSettleSpeed = 8;  // m/s

constexpr const char* kBoardingTag = "Boarding Sound";
constexpr const char* kDraftLeftTag = "draftLeft";
constexpr const char* kDraftRightTag = "draftRight";

void SetPlaying(ParticleSystem& particles, bool playing) {
    // Asked for in each step on the ground, so an effect already in the wanted state is left to
    // run on.
    if (playing == particles.IsPlaying()) return;
    playing ? particles.Play() : particles.Stop();
}

}  // namespace

void FreeRunState::EnterState() {
    LogEntry();
    smoothedAxis = InputManager::Instance().HorizontalAxis();
    moveState = MoveState::NONE;
    bodyRotation = kNoRotation;
    player.jumpTrail->SetActive(false);
    player.playerEffectComp->BoardDust(false);
    player.playerEffectComp->LineRunParticle->Stop();
    player.rigidbodyInterface->IsKinematic(false);
    SoundManager& sounds = SoundManager::Instance();
    boardingSound = sounds.PlaySoundInParent(sounds.OnBoarding, player.Object(), true, kBoardingTag, kBoardingTag);
    if (player.isGround() && !player.isDead) RightOnCheck(player, Normalized(forwardVelocity));
}

void FreeRunState::ExitState() {
    player.LeftSideSnowParticle->Stop();
    player.RightSideSnowParticle->Stop();
    StopSounds();
}

void FreeRunState::StopSounds() {
    SoundManager& sounds = SoundManager::Instance();
    sounds.StopSound(boardingSound, kBoardingTag);
    sounds.StopSound(draftRight, kDraftRightTag);
    sounds.StopSound(draftLeft, kDraftLeftTag);
}

void FreeRunState::OnPhysicsStep() {
    if (!player.isGround()) return;
    FollowGround();
    ReadSteering();
    ChangeVelocityByMoveDistance();
    // Trails after the velocity has used the lead, and before Lean, whose roll shows what remains
    // of it.
    smoothedAxis = TrailFinger(smoothedAxis, horizontalAxis);
    // A velocity near zero has no direction to look along.
    if (Length(player.Velocity()) > 0.1f) {
        RotateToVelocity();
        Lean();
    }
    DrawDriftParticle();
    // Cleared last, so that an OnAreaStay between two steps counts for the following one.
    onArea = false;
}

void FreeRunState::FollowGround() {
    const RayHit ground = player.FindGround(player.distanceToTheGroundRaycastLength);
    // A miss or a sudden jump of the normal keeps the last slope, and he does not settle in that
    // step.
    if (ground && !GroundSensor::TurnsTooSharply(groundNormal, ground.normal)) {
        groundNormal = ground.normal;
        SettleOn(ground);
    }
    if (groundNormal == kZero) groundNormal = kUp;
}

// He counts as landed a little above the snow, and the ride takes away his fall: he would hover for a second.
void FreeRunState::SettleOn(const RayHit& ground) {
    const Vec3 position = player.Object().Position();
    const float gap = Dot(position - ground.point, ground.normal) - player.myCollider->Radius();
    if (std::abs(gap) < 0.02f) return;
    // Only a positive gap is limited: with a step of 0.02 s he would sink at most 0.16 m, while a
    // negative gap lifts him out in one go.
    player.rigidbodyInterface->MovePosition(position - ground.normal * std::min(gap, kSettleSpeed * Time::kStep));
}

void FreeRunState::ReadSteering() {
    const InputManager& input = InputManager::Instance();
    horizontalAxis = input.OnTouch ? input.HorizontalAxis() : 0;
    // With no touch both are 0, so lifting the finger leaves no steering behind.
    if (!input.OnTouch) smoothedAxis = 0;
    const float steering = horizontalAxis - smoothedAxis;

    // Holds for a start from 0 as well as for a reversal. From 0.05 to -0.04 the change is 0.09,
    // above kSharpTurn, so he leans; from 0.02 to -0.02 only the new direction is noted.
    if ((lastSteering <= 0 && steering > 0) || (lastSteering >= 0 && steering < 0)) {
        moveState = steering > 0 ? MoveState::RIGHT : MoveState::LEFT;
        lastChangeDirectionTime = Time::SinceSceneLoad();
        if (std::abs(steering - lastSteering) > kSharpTurn) lastSharpTurnTime = lastChangeDirectionTime;
    } else if (steering == 0) {
        moveState = MoveState::NONE;
    }
    calcuratedHorizontalAxis = lastSteering = steering;
}

float FreeRunState::SidewaysSpeed() const {
    if (onArea) return lastSteering * kSidewaysGain / 2;
    // The gain climbs from next to nothing to 40: one second after an area, a steering of 0.1
    // gives about 0.1 * 20 = 2 m/s instead of 4.
    return lastSteering * Lerp(lastSteering, kSidewaysGain, (Time::SinceSceneLoad() - lastAreaTime) / kGripRecovery);
}

void FreeRunState::ChangeVelocityByMoveDistance() {
    Vec3 velocity = player.Velocity();
    // Backward motion becomes a crawl; otherwise std::abs below would turn -5 m/s on level snow
    // into 5 m/s ahead.
    if (velocity.z <= 0) velocity.z = 0.1f;
    const Vec3 downSlope = Normalized(ProjectOnPlane(kForward, groundNormal));
    // On level snow this is +x, the side that positive steering leads to.
    const Vec3 across = Normalized(Cross(groundNormal, downSlope));
    const float speed = std::abs(Dot(downSlope, velocity));
    forwardVelocity = downSlope * speed;

    const float target = player.calculatedMaxVelocity();
    // Below the target he closes a share of the difference; above it he loses kBraking m/s each
    // second.
    const float driven =
        speed < target ? Lerp(speed, target, Time::kStep * player.accelFactor) : speed - Time::kStep * kBraking;
    // The factor is from the last step's Lean: at 30 degrees it is 0.5, which costs 1.5 times the
    // speed per second.
    const float turnBrake = speed * decreaseByTurnFactor * Time::kStep * 3;
    player.SetVelocity(downSlope * (driven - turnBrake) + across * SidewaysSpeed());
    player.KeepInLane();
}

void FreeRunState::RotateToVelocity() {
    const int ability = player.RiderAbility(CharacterData::AbilityType::TurnSpeed);
    const float rate = Length(player.Velocity()) * (player.turnSpeedPerFixedTime + ability);
    SceneObject& hero = player.Object();
    hero.SetRotation(Slerp(hero.Rotation(), LookRotation(player.Velocity(), groundNormal), Time::kStep * rate));
}

void FreeRunState::Lean() {
    const float faded = Clamp01((Time::SinceSceneLoad() - lastSharpTurnTime) / player.durationOfTurnCalibration);
    // Full lean right after a sharp turn, half of it midway through the duration, and none at its
    // end.
    const float target = lastSteering == 0 ? 0 : Sign(lastSteering) * (1 - faded) * player.maxTurnInclinedAngleByUp;
    leanAngle = Lerp(leanAngle, target, Time::kStep * 10);
    decreaseByTurnFactor = std::abs(leanAngle) / kFullBrakeLean;

    // A lead of 0.1 to the right rolls him by -35 degrees; from 0.2 on the limit holds.
    const float roll = std::clamp((smoothedAxis - horizontalAxis) * kRollPerSteering, -kMostRoll, kMostRoll);
    // He straightens up faster than he rolls in.
    bodyRotation = Lerp(bodyRotation, Euler(-10, leanAngle, roll), Time::kStep * (roll == 0 ? 10 : 7));
    player.BodyPivot().SetLocalRotation(bodyRotation);
}

void FreeRunState::DrawDriftParticle() {
    // The snow flies out of the turn.
    const bool fresh = Time::SinceSceneLoad() - lastChangeDirectionTime < player.durationOfTurnCalibration;
    SetPlaying(*player.LeftSideSnowParticle, fresh && moveState == MoveState::RIGHT);
    SetPlaying(*player.RightSideSnowParticle, fresh && moveState == MoveState::LEFT);
}

Ref<AudioSource> FreeRunState::PlayDrift(const char* name, const char* tag) {
    SoundManager& sounds = SoundManager::Instance();
    if (sounds.BoardDraft.empty()) return nullptr;
    return sounds.PlaySoundInParent(Random::Pick(sounds.BoardDraft), player.Object(), false, name, tag);
}

void FreeRunState::LeftStart() {
    draftLeft = PlayDrift("Left Draft", kDraftLeftTag);
}

void FreeRunState::RightStart() {
    draftRight = PlayDrift("Right Draft", kDraftRightTag);
}

void FreeRunState::LeftEnd() {
    moveState = MoveState::NONE;
    SoundManager::Instance().StopSound(draftLeft, kDraftLeftTag);
}

void FreeRunState::RightEnd() {
    moveState = MoveState::NONE;
    SoundManager::Instance().StopSound(draftRight, kDraftRightTag);
}

void FreeRunState::OnAreaStay(Vec3 targetVelocity, float fixedFrameMultiplier) {
    PlayerState::OnAreaStay(targetVelocity, fixedFrameMultiplier);
    onArea = true;
    // Each call restarts the grip recovery in SidewaysSpeed.
    lastAreaTime = Time::SinceSceneLoad();
}

Vec3 FreeRunState::GetZmodifiedVelocity(float z) const {
    return {Vec2(player.Velocity()), z};
}

}  // namespace Kestrow::State
