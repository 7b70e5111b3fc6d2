#pragma once

#include "game/player/states/JumpState.h"

namespace Kestrow::State {

/// The jump from an acrobatic pad: in slow motion, with the camera circling the hero.
class MinigameState : public JumpState {
public:
    MinigameState(SnowBoardPlayer& player, Vec3 jumpVelocity, bool fixXVelocity);

    const char* Name() const override { return "MinigameState"; }
    void EnterState() override;
    void ExitState() override;
    void OnPhysicsStep() override;

private:
    float timeScaleRecovoryDuration = 4;  // seconds of scene time
    float slowTimeScale = 0.5f;
    float exitTime = 0;  // scene time at which time starts to speed up again
    bool isSlowMotion = false;
};

}  // namespace Kestrow::State
