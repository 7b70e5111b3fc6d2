#pragma once

#include <vector>

#include "game/run/movers/EaseRotation.h"
#include "game/run/track/ResetableGameObject.h"
#include "game/run/triggers/IEventPlay.h"

/// One tube of a row, which twists when its parent says so.
class SlipTubeObstacle : public ResetableGameObject {
public:
    bool noSlipping = false;
    EaseRotation::RotationValue rotationValue;

    void GoSlipping();
};

/// Twists the tubes below it one after another.
class SlipTubeObstacleParent : public ResetableGameObject, public IEventPlay {
public:
    float waitTime = 0;  // seconds from one to the next

    void OnCreate() override;
    void OnAreaDetected(SceneObject&, SceneObject*) override { StartRoutine(SlipChildren()); }

private:
    Routine SlipChildren();

    std::vector<Ref<SlipTubeObstacle>> slipChildren;
};
