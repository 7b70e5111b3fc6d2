#pragma once

#include "engine/scene/SceneObject.h"

/// Scales a bar along x to a value.
class ProgressBar : public Component {
public:
    Ref<SceneObject> ForegroundBar;

    /// A value beyond the two ends scales it beyond them.
    void UpdateBar(float currentValue, float minValue, float maxValue) {
        const float range = maxValue - minValue;
        ForegroundBar->SetLocalScale({range == 0 ? 0 : (currentValue - minValue) / range, 1, 1});
    }
};
