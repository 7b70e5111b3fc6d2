/*
 * Starts the twists of the gathered tubes in order, waitTime apart, without waiting for one to
 * finish.
 */
#include "game/run/hazards/SlipTubeObstacle.h"

#include "engine/scene/RefsBelow.h"

void SlipTubeObstacle::GoSlipping() {
    if (!noSlipping) StartRoutine(EaseRotation::Start(rotationValue, Object()));
}

void SlipTubeObstacleParent::OnCreate() {
    ResetableGameObject::OnCreate();
    slipChildren = RefsBelow<SlipTubeObstacle>(Object());
}

Routine SlipTubeObstacleParent::SlipChildren() {
    for (const auto& tube : slipChildren) {
        // A tube with noSlipping stays still but still takes up its wait.
        tube->GoSlipping();
        co_await Seconds(waitTime);
    }
}
