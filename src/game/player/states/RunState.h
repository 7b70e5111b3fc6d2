#pragma once

#include "game/player/states/PlayerState.h"

namespace Kestrow::State {

/// A plain ground state, steered by force while a direction is held.
class RunState : public PlayerState {
public:
    RunState(SnowBoardPlayer& player, float sidewaysForce, float turnSpeed, bool ignoreY, bool isSlerpTurn);

    const char* Name() const override { return "RunState"; }
    void OnPhysicsStep() override { RotateToVelocity(); }
    void LeftOngoing() override { Push(-sidewaysForce); }
    void RightOngoing() override { Push(sidewaysForce); }

private:
    void RotateToVelocity();
    void Push(float rightwards);

    float sidewaysForce;
    float turnSpeedPerFixedTime;
    bool isHorizontalParallel;  // turn as if he neither rose nor fell
    bool isSlerpTurn;
};

}  // namespace Kestrow::State
