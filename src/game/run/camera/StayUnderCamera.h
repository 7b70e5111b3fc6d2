#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

/// Keeps its object below the camera at its own height, so that a skyline never comes nearer.
class StayUnderCamera : public Component {
public:
    void OnLateFrame() override {
        const Camera* camera = Camera::Main();
        if (!camera) return;
        const Vec3 eye = camera->Object().DrawPosition();
        Object().SetPosition({eye.x, Object().Position().y, eye.z});
    }
};
