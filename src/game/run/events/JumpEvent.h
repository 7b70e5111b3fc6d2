#pragma once

#include "engine/physics/RigidBody.h"
#include "game/run/triggers/IEventPlay.h"

/// Marks an object that a `JumpEvent` can push.
class JumperComponent : public Component {
public:
    void GiveJumpForce(Vec3 force, ForceMode mode);
};

/// Pushes a jumper up and forward.
class JumpEvent : public Component, public IEventPlay {
public:
    float frontForce = 300;
    float heightForce = 100;
    ForceMode forceMode = ForceMode::Impulse;

    void OnAreaDetected(SceneObject& targetObject, SceneObject* myObject) override;
};
