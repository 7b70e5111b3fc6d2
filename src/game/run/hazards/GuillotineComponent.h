#pragma once

#include "game/run/track/ResetableGameObject.h"
#include "game/run/triggers/IEventPlay.h"

/// Lets an upright blade fall a quarter turn to the right, where it bounces and stays until its segment is laid again.
class GuillotineComponent : public ResetableGameObject, public IEventPlay {
public:
    float Duration = 1;  // seconds
    Ref<SceneObject> TargetTransform;

    float currentAngle = 360;  // degrees about z: 360 up, 270 down

    void OnAreaDetected(SceneObject&, SceneObject*) override { isWorking = true; }
    void OnStart() override { RaiseBlade(); }
    void OnRespawn() override;
    void OnFrame() override;

private:
    void RaiseBlade();

    float elaspedTime = 0;
    bool isWorking = false;
};
