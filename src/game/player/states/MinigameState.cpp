/*
 * Runs an ordinary jump under a slowed clock. Entry starts the jump, the circling camera and the
 * slow motion; once the exit time passes, the steps hand the camera back and raise the time scale
 * little by little. Exit restores both.
 */
#include "game/player/states/MinigameState.h"

#include "engine/base/Time.h"
#include "game/core/audio/SoundManager.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/input/TrickCamera.h"

namespace Kestrow::State {

MinigameState::MinigameState(SnowBoardPlayer& player, Vec3 jumpVelocity, bool fixXVelocity)
    : JumpState(
          player,
          {.jumpVelocity = jumpVelocity, .fixXVelocity = fixXVelocity, .jumpRotateType = JumpRotateType::XYAxis}) {}

void MinigameState::EnterState() {
    constexpr float kSlowSeconds = 2.2f;  // of scene time
    JumpState::EnterState();
    PlaySound(&SoundManager::ArtisticJumpPedal, player.Object().Position());
    TrickCamera::Circle();
    Time::SetScale(slowTimeScale);
    isSlowMotion = true;
    exitTime = Time::SinceSceneLoad() + kSlowSeconds;
}

void MinigameState::OnPhysicsStep() {
    jumpRotateType = JumpRotateType::XYAxis;  // whatever the pad asked for
    JumpState::OnPhysicsStep();
    const float overdue = Time::SinceSceneLoad() - exitTime;
    if (overdue >= 0) {
        // One second overdue is a quarter of the recovery, so the scale is 0.5 + 0.5 * 0.25 =
        // 0.625.
        Time::SetScale(Lerp(slowTimeScale, 1, overdue / timeScaleRecovoryDuration));
        // The exchange clears the flag, so the camera is released on the first overdue step only.
        if (std::exchange(isSlowMotion, false)) TrickCamera::Follow();
    }
    player.OnJumpAnimationCheckAndNextPlay();
}

void MinigameState::ExitState() {
    JumpState::ExitState();
    // He may land before the slow motion is over, so camera and time are reset whatever the stage.
    TrickCamera::Follow();
    Time::SetScale(1);
}

}  // namespace Kestrow::State
