#pragma once

#include "engine/scene/Template.h"
#include "game/run/hazards/BollardComponent.h"

/// A turret that rises and fires from two of its three points, once each time its segment is laid.
class TripleShooterComponent : public BollardComponent {
public:
    std::vector<Ref<SceneObject>> shootPoints;
    Template ballPrefab;  // with a body

    void OnRespawn() override;
    void OnFrame() override;

private:
    bool needShoot = false;  // it has risen
    bool isDone = false;     // it has fired
};
