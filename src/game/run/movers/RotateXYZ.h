#pragma once

#include "game/run/track/ResetableGameObject.h"
#include "game/run/triggers/IEventPlay.h"

/// Spins its object; with a volume below it, only from when the hero enters that.
class RotateXYZ : public ResetableGameObject, public IEventPlay {
public:
    enum class Space { World, Self };

    Space space = Space::World;
    Vec3 rotationVec3 = kZero;    // degrees a second
    bool isChangeRotate = false;  // a mover that carries it reverses it with each phase

    void ChangeRotate() { rotationVec3 = -rotationVec3; }

    void OnCreate() override;
    void OnRespawn() override;
    void OnAreaDetected(SceneObject&, SceneObject*) override { onTrigger = true; }
    void OnFrame() override;

private:
    Vec3 resetVec3 = kZero;
    bool getIEventPlay = false;  // it has a volume
    bool onTrigger = false;
};

/// Turns about the world's vertical for ever.
class SimpleRotator : public Component {
public:
    float speed = 10;  // degrees a second

    void OnFrame() override;
};
