/*
 * Steers a flight by held input: left and right sum to -1, 0 or 1, which is smoothed and scaled
 * into sideways speed, while the height is set on the position, apart from the velocity.
 */
#include "game/player/states/FlyCenterState.h"

#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/core/physics/RigidbodyInterface.h"
#include "game/player/SnowBoardPlayer.h"

namespace Kestrow::State {

void FlyCenterState::EnterState() {
    LogEntry();
    riseProgress = 0;
    riseSegment = LastEnterMapPosition();
    player.rigidbodyInterface->SetUseGravity(false);
    player.BoardParentGO->SetActive(false);
    player.SetVelocity({0, 0, player.maxVelocity()});
}

void FlyCenterState::OnPhysicsStep() {
    FollowTrackHeight();
    // A larger inertia gives a smaller share for each step, so he swings over more slowly.
    currentMovement = Lerp(currentMovement, movementLeft + movementRight, Time::kStep / player.flyMotionInertia);
    player.SetVelocity({currentMovement * flyHorizontalSpeed, 0, player.Velocity().z});
    RotateTo(player.durationOfTurnCalibration);
    LimitVelocity();
}

void FlyCenterState::FollowTrackHeight() {
    // A segment entered during a rise is noticed only once that rise is over, and then starts a
    // new one.
    if (Age() < riseStartAge + player.flyPrepareDuration) {
        SetHeight(Lerp(player.Object().Position().y, riseSegment.y + flyYPosition, riseProgress));
        riseProgress += Time::kStep / player.flyPrepareDuration;
    } else if (riseSegment != LastEnterMapPosition()) {
        riseSegment = LastEnterMapPosition();
        riseStartAge = Age();
        riseProgress = 0;
    }
}

void FlyCenterState::LimitVelocity() {
    // Sets the speed rather than capping it.
    SetForwardSpeed(player.maxVelocity() * player.flyMaxZVelocityMagnification);
}

bool FlyCenterState::isStateEnd() const {
    return Age() >= player.flyDuration;
}

void FlyCenterState::LeftStart() {
    movementLeft = -1;
    movementRight = 0;
}

void FlyCenterState::RightStart() {
    movementLeft = 0;
    movementRight = 1;
}

}  // namespace Kestrow::State
