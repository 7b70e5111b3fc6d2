// The hero's start, death and revival.

#include "engine/base/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Names.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/physics/CwDebug.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/components/ColorPlayerComp.h"
#include "game/player/components/HealthBarComponent.h"
#include "game/player/states/FreeRunState.h"
#include "game/run/camera/CameraBehavior.h"
#include "game/run/flow/LevelManager.h"

using Carrowen::Pathwright::CameraBehavior;
using Carrowen::Pathwright::LevelManager;
using Kestrow::State::FreeRunState;

// Serves both a fresh start and a revival. Taking the present position first keeps a move to a new
// starting place from being treated as travel in the next step.
void SnowBoardPlayer::StartChapter() {
    previousPosition = Object().Position();
    healthComponent->Restart();
    colorComponent->OnLive();
    states->Init(std::make_shared<FreeRunState>(*this));
    // The flag is cleared before the call, because Animate ignores a dead hero. One who was alive
    // gets no run trigger here.
    if (std::exchange(isDead, false)) OnRunAnimation();
}

void SnowBoardPlayer::Revive() {
    constexpr float kGraceSeconds = 2;
    feverComponent->StartRightOnFever(kGraceSeconds);
    StartChapter();
}

void SnowBoardPlayer::CheckDeathConditions() {
    PlayableCharacter::CheckDeathConditions();
    if (healthComponent && healthComponent->GetCurrentHealth() <= 0) {
        LevelManager::Instance().KillCharacter(*this, false);
    }
}

// The order matters. Going back to the initial state comes first, since the cast at the end throws
// unless a FreeRunState is on top. The animation must be asked for before isDead is set, or
// Animate would drop it.
void SnowBoardPlayer::Die() {
    states->GoBackInitialState();
    Animate("Die");
    isDead = true;
    colorComponent->OnDead();
    feverComponent->InitFeverGuageAmount();
    LeftSideSnowParticle->Stop();
    RightSideSnowParticle->Stop();
    PlaySound(&SoundManager::Die, Object().Position());
    dynamic_cast<FreeRunState&>(*CurrentState()).StopSounds();
}

void SnowBoardPlayer::OutOfBoundDie() {
    Die();
    CameraBehavior::Instance().ChangeState(CameraBehavior::CameraState::IDLE);
}

// Speed, facing and lean each close a fixed share of the remaining gap per step, 4% with a step of
// 0.02 s, so they settle smoothly.
void SnowBoardPlayer::StepDeadBody() {
    // He slides to a halt, and comes round to face the camera.
    constexpr float kSettling = 2 * Time::kStep;
    SetVelocity(Lerp(Velocity(), kZero, kSettling));
    const RayHit ground = CwDebug::Raycast3D(raycastStart->Position(), kDown, 5, GroundSensor::Obstacles());
    // Trigger volumes are no floor to align with; over one, or with nothing within 5 m below, he
    // settles upright.
    const bool solid = ground && !ground.collider->IsTrigger();
    Object().SetRotation(Lerp(Object().Rotation(), LookRotation(kBack, solid ? ground.normal : kUp), kSettling));
    BodyPivot().SetLocalRotation(Lerp(BodyPivot().LocalRotation(), kNoRotation, kSettling));
}
