#pragma once

#include "engine/render/Material.h"
#include "game/run/triggers/Trigger.h"

/// A volume whose sphere collider lies around `minVertex` and reaches to `maxVertex`. Add it ahead of the collider.
class SphereTriggerComponent : public Trigger {
public:
    bool DebugDrawing = false;  // shows the sphere
    MaterialPtr debugMaterial = DefaultMaterial();

    void OnCreate() override;
};
