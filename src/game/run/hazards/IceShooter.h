#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/run/triggers/IEventPlay.h"

/// Sends out a ball from its child "ShootPoint" again and again while the hero is in its volume.
class IceShooter : public Component, public IEventPlay {
public:
    static constexpr const char* kShootPoint = "ShootPoint";

    Template iceBall;
    float waitShootTime = 1;  // seconds
    bool isShooter = false;   // lobs its balls back down the track, and does not just let them go

    void OnStart() override;
    void OnAreaDetected(SceneObject& targetObject, SceneObject* myObject) override;
    void OnAreaExit(SceneObject& targetObject) override;
    void OnDisable() override { onPlayer = false; }

private:
    Routine Shoot();

    bool onPlayer = false;
    Vec3 shootPoint = kZero;
    RoutineHandle shooting;
};
