#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/core/Names.h"
#include "game/run/triggers/IEventPlay.h"

class BreakablePieceComponent;

/// A prop whose pieces burst apart when the hero enters a `ChildTriggerComponent` below it that bears `breakTag`.
class BreakableComponent : public Component, public IEventPlay {
public:
    std::string targetTag = Tags::kPlayer;
    std::string breakTag;
    float breakForce = 0;      // newtons, for one step
    Vec3 breakOffset = kZero;  // from the hero to the centre of the explosion
    float breakRadius = 0;
    float lifeTime = 3;  // seconds for which a broken piece shows

    void OnCreate() override;
    void OnAreaDetected(SceneObject& targetObject, SceneObject* myObject) override;

private:
    std::vector<Ref<BreakablePieceComponent>> breaks;
};
