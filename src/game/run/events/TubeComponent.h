#pragma once

#include "engine/scene/Component.h"
#include "game/run/triggers/IEventPlay.h"

/// Bounces back whoever touches a part of it that is tagged as a neon obstacle.
class TubeComponent : public Component, public IEventPlay {
public:
    float bounceLength = 5;   // m/s
    float dirtyDelay = 0.5f;  // seconds between two bounces

    void Clean() { isDirty = false; }
    void OnAreaDetected(SceneObject& targetObject, SceneObject* myObject) override;

private:
    bool isDirty = false;
};
