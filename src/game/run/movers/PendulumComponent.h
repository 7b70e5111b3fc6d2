#pragma once

#include "game/run/track/ResetableGameObject.h"

/// Swings its target across the track for ever, lingering at both ends.
class PendulumComponent : public ResetableGameObject {
public:
    float StartAngle = 90;  // degrees to either side
    float Cycle = 2;        // seconds there and back
    float currentAngle = 0;
    Ref<SceneObject> TargetTransform;

    void OnStart() override { Show(StartAngle); }
    void OnFrame() override;

private:
    void Show(float angle);

    float elaspedTime = 0;
};
