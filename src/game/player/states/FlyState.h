#pragma once

#include "game/player/states/FlightState.h"

class AudioSource;

namespace Kestrow::State {

/// Under the glider, at a fixed height and speed. The first flight of a life cannot be steered; the last never ends.
class FlyState : public FlightState {
public:
    static constexpr float flyYPosition = 6;  // above the track

    FlyState(SnowBoardPlayer& player, bool isFirstFly, bool isLastFly);

    bool IsFirstFly() const { return isFirstFly; }
    void SetLastFly() { isLastFly = true; }

    const char* Name() const override { return "FlyState"; }
    void EnterState() override;
    void ExitState() override;
    void OnPhysicsStep() override;
    bool isStateEnd() const override;
    void LimitVelocity() override;

private:
    void Rise(float duration);
    void ChangeVelocityByMoveDistance();

    bool isFirstFly;
    bool isLastFly;
    float maxXPosition = 3;         // either side
    float flyHorizontalSpeed = 20;  // m/s for each unit that the finger is ahead
    float smoothedAxis = 0;
    float enterHeight = 0;
    float flyingHeight = 0;
    float riseProgress = 0;
    Ref<AudioSource> audioSource;
};

}  // namespace Kestrow::State
