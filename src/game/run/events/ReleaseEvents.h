#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/run/triggers/IEventPlay.h"

class RigidBody;

// Props that let go of their kinematic bodies when the hero comes. Laying the segment again does not restore them.

/// A bridge that falls apart under the hero.
class BridgeEvent : public Component, public IEventPlay {
public:
    std::vector<Ref<RigidBody>> breakPart;

    void OnAreaDetected(SceneObject& targetObject, SceneObject* myObject) override;
};

/// Sets every body below it rolling.
class SnowballEvent : public Component, public IEventPlay {
public:
    void OnCreate() override;
    void OnAreaDetected(SceneObject& targetObject, SceneObject* myObject) override;

private:
    std::vector<Ref<RigidBody>> snowballs;
};

/// Blows every body below it away from the hero.
class BreakEvent : public Component, public IEventPlay {
public:
    float impactPower = 50;
    float impactRadius = 10;

    void OnCreate() override;
    void OnAreaDetected(SceneObject& targetObject, SceneObject* myObject) override;

private:
    std::vector<Ref<RigidBody>> boxes;
};
