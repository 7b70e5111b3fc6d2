#pragma once

#include "game/player/states/FlightState.h"

namespace Kestrow::State {

/// A low flight, steered by holding left or right, that follows the height of each new segment.
class FlyCenterState : public FlightState {
public:
    using FlightState::FlightState;

    const char* Name() const override { return "FlyCenterState"; }
    void EnterState() override;
    void OnPhysicsStep() override;
    bool isStateEnd() const override;
    void LimitVelocity() override;
    void LeftStart() override;
    void LeftOngoing() override { movementLeft = -1; }
    void LeftEnd() override { movementLeft = 0; }
    void RightStart() override;
    void RightOngoing() override { movementRight = 1; }
    void RightEnd() override { movementRight = 0; }

private:
    void FollowTrackHeight();

    float flyHorizontalSpeed = 20;
    float flyYPosition = 3;  // above the track
    float movementLeft = 0;
    float movementRight = 0;
    float currentMovement = 0;  // their smoothed sum
    float riseStartAge = 0;
    float riseProgress = 0;
    Vec3 riseSegment = kZero;  // the position of the segment that the rise aims at
};

}  // namespace Kestrow::State
