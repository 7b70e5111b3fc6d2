#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// Keeps one object at a fixed offset from another.
class TutorialCamera : public Component {
public:
    Ref<SceneObject> FollowTransform;
    Ref<SceneObject> ownTransform;
    Vec3 offset{0, 1, -10};

    void OnLateFrame() override;
};
