#pragma once

#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/core/Names.h"
#include "game/run/triggers/IEventPlay.h"

/// Kicks whoever enters a `ChildTriggerComponent` of it that bears `bounceTag`.
class BouncableComponent : public Component, public IEventPlay {
public:
    std::string targetTag = Tags::kPlayer;
    std::string bounceTag;
    float bounceLength = 0;  // m/s
    Vec3 bounceDir = kZero;
    float dirtyDelay = 0.2f;     // seconds between two kicks
    bool isSelfTrigger = false;  // listens to its own object only

    void BounceToPlayer(SceneObject& targetObject);
    void Clean() { isDirty = false; }

    void OnCreate() override;
    void OnAreaDetected(SceneObject& targetObject, SceneObject* myObject) override;

private:
    bool isDirty = false;
};
