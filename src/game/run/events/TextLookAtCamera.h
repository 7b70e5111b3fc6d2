#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// Keeps a text readable from the camera, at an offset from an anchor.
class TextLookAtCamera : public Component {
public:
    Ref<SceneObject> FixedPosition;  // the parent when empty
    Vec3 diffFromFixedPosition = kZero;

    void OnFrame() override;
};
