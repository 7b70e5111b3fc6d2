#pragma once

#include <vector>

#include "game/run/theme/ColorSet.h"
#include "game/run/track/ResetableGameObject.h"

class MeshRenderer;

/// A coloured obstacle on its own, which vanishes at any hit and does not come back by itself.
class NewObstacle : public ResetableGameObject {
public:
    ColorSet colorSet;

    void InitColor();
    Routine DisappearDirectly(float duration);

    void OnCreate() override;
    void OnRespawn() override;
    void OnTriggerEnter(Collider& other) override;

private:
    std::vector<Ref<MeshRenderer>> renderers;
    Vec3 size = kOne;  // its scale before any flash
};
