#pragma once

#include <vector>

#include "game/run/theme/ColorSet.h"
#include "game/run/track/ResetableGameObject.h"

class MeshRenderer;

/// A coloured obstacle on its own, which vanishes at the first hit and comes back with its segment.
class NewObstacle : public ResetableGameObject {
public:
    ColorSet colorSet;

    void InitColor();
    Routine DisappearDirectly(float duration);

    void OnCreate() override;
    void OnRespawn() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void TakeRenderers();

    std::vector<Ref<MeshRenderer>> renderers;
    bool isHit = false;  // since it was last laid
};
