#pragma once

#include <vector>

#include "game/run/track/ResetableGameObject.h"
#include "game/run/triggers/IEventPlay.h"

/// Travels back down the track, once its parent sends it off, until it touches a sibling.
class MoveTowardsChild : public ResetableGameObject {
public:
    void MoveStart(float moveSpeed);

    void OnCreate() override;
    void OnRespawn() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Vec3 targetVec3{0, 0, -100};  // in its parent
    float speed = 0;
    bool moveToward = false;
};

/// Sends off the children below it one after another.
class MoveTowardsParent : public ResetableGameObject, public IEventPlay {
public:
    float speed = 5;         // m/s
    float moveWaitTime = 2;  // seconds from one to the next

    void OnCreate() override;
    void OnRespawn() override;
    void OnAreaDetected(SceneObject&, SceneObject*) override { StartRoutine(MoveChildren()); }

private:
    Routine MoveChildren();

    std::vector<Ref<MoveTowardsChild>> moveChildren;
};
