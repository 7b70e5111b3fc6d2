#pragma once

#include <vector>

#include "game/run/track/ResetableGameObject.h"
#include "game/run/triggers/IEventPlay.h"

/// Raises whatever below it is tagged as a bollard. Each of those needs a resettable of its own to sink again.
class BollardComponent : public ResetableGameObject, public IEventPlay {
public:
    Vec3 moveTo{0, 2, 0};
    float duration = 1;  // seconds

    void OnCreate() override;
    void OnRespawn() override;
    void OnAreaDetected(SceneObject&, SceneObject*) override { isRising = true; }
    void OnFrame() override;

protected:
    float elaspedTime = 0;

private:
    void CollectBollards(SceneObject& object);

    bool isRising = false;
    std::vector<Ref<SceneObject>> bollards;
};
