#pragma once

#include "engine/scene/Template.h"
#include "game/run/machines/MoveSetAIComponent.h"
#include "game/run/track/IResetable.h"

namespace vandrel::ai {

/// A cannon. It fires its shots once each time its segment is laid, and sleeps again until woken.
class ShootAIComponent : public MoveSetAIComponent, public Kestrow::IResetable {
public:
    Template shootPrefab;  // with a body
    Ref<SceneObject> shootPosition;
    Vec3 shootDirection = kZero;
    float shootSpeed = 0;
    int shootCount = 0;
    int currentShootCount = 0;
    float shootDelay = 0;  // seconds between two shots
    bool isShootDelay = false;
    float elapsedDelayTime = 0;

    void OnCreate() override;
    void OnRespawn() override;
    void OnUnspawn() override {}

private:
    const State* firstState = nullptr;  // as authored
};

/// Fires, unless the cannon is waiting.
class ShootAction : public Action {
public:
    void Act(StateController& controller) const override;
};

/// Whether every shot is out. Until then, it ends each wait when that is due.
class ShootDecision : public Decision {
public:
    bool Decide(StateController& controller) const override;
};

/// Wakes every cannon below it at once.
class MultipleCannonComponent : public Component, public IEventPlay {
public:
    void OnCreate() override;
    void OnAreaDetected(SceneObject& targetObject, SceneObject* myObject) override;

private:
    std::vector<Ref<ShootAIComponent>> cannons;
};

}  // namespace vandrel::ai
