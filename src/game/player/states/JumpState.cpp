/*
 * Launches the hero, turns him a little on each physics step and scores whole turns as tricks.
 * Entry settles the turning direction before the take-off velocity; after that, each step holds
 * the lane, turns him and compares the degree counters with full turns. The axis and the degrees
 * of the last flip are static, so LandingJudgement can still read them once this state has gone.
 */
#include "game/player/states/JumpState.h"

#include "engine/base/Format.h"
#include "engine/math/Random.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/physics/RigidbodyInterface.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/components/CollectorComponent.h"
#include "game/player/effects/PlayerEffectComp.h"
#include "game/player/input/InputManager.h"

namespace Kestrow::State {

using Carrowen::Pathwright::InputManager;

JumpState::JumpState(SnowBoardPlayer& player, const Launch& launch) : PlayerState(player), launch(launch) {
    // Set on construction, not on entry, so the shared axis changes as soon as a jump is built.
    jumpRotateType = launch.jumpRotateType;
}

void JumpState::EnterState() {
    LogEntry();
    InitRotate();
    SoundManager& sounds = SoundManager::Instance();
    if (!sounds.HalfpipeJump.empty()) {
        audio = sounds.PlaySoundOneTime(Random::Pick(sounds.HalfpipeJump), player.Object().Position());
    }
    TakeOff();
    player.jumpTrail->SetActive(true);
    player.playerEffectComp->BoardDust(true);
    lastFlipDegree = 0;
}

void JumpState::ExitState() {
    // Once it has played out, its source goes back to the pool and may be playing another sound.
    if (audio && std::ranges::count(SoundManager::Instance().HalfpipeJump, audio->clip)) {
        SoundManager::Instance().StopSound(audio);
    }
}

// Folds each starting angle to its distance from upright, so 350 counts as 10. The finger picks
// the direction only for Y and Z turns; the X and XY types always turn the positive way.
void JumpState::InitRotate() {
    const Vec3 angles = EulerAngles(player.Object().Rotation());
    rotatedAngle = glm::min(angles, 360.0f - angles);
    const bool followsFinger = jumpRotateType == JumpRotateType::YAxis || jumpRotateType == JumpRotateType::ZAxis;
    IsRightMoving =
        followsFinger ? InputManager::Instance().HorizontalAxis() >= 0 : jumpRotateType != JumpRotateType::None;
}

void JumpState::TakeOff() {
    player.rigidbodyInterface->SetUseGravity(true);
    // Comes before the velocity is read, so a kept velocity has already lost its sideways part.
    HoldLane();
    Vec3 velocity = launch.jumpVelocity == kZero ? player.Velocity() : launch.jumpVelocity;
    if (launch.maxVelocity && Length(velocity) > *launch.maxVelocity) {
        // Shortens the velocity but keeps its direction: with a cap of 20, (0, 15, 20) becomes (0,
        // 12, 16).
        velocity = Normalized(velocity) * *launch.maxVelocity;
    }
    player.SetVelocity(velocity);
    player.rigidbodyInterface->ResetAngularVelocity();
}

void JumpState::HoldLane() {
    if (launch.fixXVelocity) player.SetVelocity(player.Velocity() * Vec3(0, 1, 1));
}

void JumpState::OnPhysicsStep() {
    HoldLane();
    Turn();
    for (const Axis axis : {kY, kZ, kX}) CheckFlips(axis);
}

void JumpState::Turn() {
    // Drops a starting angle that lies against the turn, so that a negative turn counts from zero.
    rotatedAngle = IsRightMoving ? glm::max(rotatedAngle, kZero) : glm::min(rotatedAngle, kZero);
    if (jumpRotateType == JumpRotateType::None) return;

    const float speed = SnowBoardPlayer::JumpMotionSpeed * (InputManager::Instance().OnTouch ? 2 : 1);
    const float degrees = IsRightMoving ? speed : -speed;
    SceneObject& hero = player.Object();
    const auto turn = [&](Axis counter, Vec3 axis) {
        hero.RotateAround(player.rotateCenter->Position(), axis, -degrees);
        rotatedAngle[counter] += degrees;
    };
    switch (jumpRotateType) {
        case JumpRotateType::YAxis: return turn(kY, hero.Up());
        case JumpRotateType::ZAxis: return turn(kZ, Normalized(player.Velocity()));
        // XYAxis lands here too and turns like XAxis, on the X counter.
        default: return turn(kX, hero.Right());
    }
}

// At 715 degrees the nearest full turn is 2, only 5 away, so it scores; 345 is 15 short and does
// not. The window is 20 degrees wide, so a step of that size or more could jump over it.
void JumpState::CheckFlips(Axis axis) {
    constexpr float kWindow = 10;  // degrees either side of a full turn
    const float turned = std::abs(rotatedAngle[axis]);
    const int flips = static_cast<int>(std::round(turned / 360));
    if (flips < 1 || flips > kMostFlips || std::abs(turned - flips * 360.0f) >= kWindow) return;
    // He stays within the window for several steps, and the bit lets each count score just once.
    if (flipSet[axis][flips - 1]) return;
    flipSet[axis].set(flips - 1);
    ScoreFlip(axis, flips);
}

void JumpState::ScoreFlip(Axis axis, int flips) {
    player.FlipTrick(flips, Format("<color=white>FLIP</color> {0}!", flips * 360));
    player.collecterComponent->StartFlipEffect(0.5f);
    lastFlipDegree = flips * 360;

    SoundManager& sounds = SoundManager::Instance();
    if (axis != kX || sounds.OnFlipSounds.empty()) return;
    // Clips go by number of flips, and the last one serves for the rest: with three clips, five
    // flips play the third.
    sounds.PlaySoundOneTime(sounds.OnFlipSounds[std::min<size_t>(flips, sounds.OnFlipSounds.size()) - 1]);
}

}  // namespace Kestrow::State
