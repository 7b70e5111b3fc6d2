#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// Drives the world bend, which makes the level, straight track seem to wind and roll. It drifts through the theme's
/// key points as the hero advances.
class CurveShaderComponent : public Component {
public:
    float x = 0;
    float y = 0;
    float CurvePerZ = 80;  // metres from one key point to the next

    /// The first hero's object, or null.
    static SceneObject* CurrentPlayerTransform();
    void CurveFromPlayerDelta(Vec3 position);

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    std::vector<Vec2> MapCurves;
    float originZ = 0;
};
