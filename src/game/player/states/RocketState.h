#pragma once

#include "game/player/states/FlightState.h"

class AudioSource;

namespace Kestrow::State {

/// On a rocket: one great arc over the middle of the track, which lasts until he is back on the ground.
class RocketState : public FlightState {
public:
    using FlightState::FlightState;

    const char* Name() const override { return "RocketState"; }
    void EnterState() override;
    void ExitState() override;
    void OnPhysicsStep() override;
    void LimitVelocity() override;

private:
    void Centre();
    void RotateRocket();

    float centringProgress = 0;
    float yEuler = 0;   // degrees that the rocket spins in a step
    float xEuler = 90;  // its pitch: 0 straight up, 90 level
    Ref<SceneObject> rocketBody;
    Quat rocketDefaultRot = kNoRotation;
    Ref<AudioSource> audioSource;
};

}  // namespace Kestrow::State
