#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

/// The 3D view, looking along its object's z, with the light and air that it sees. Screen points are those of Input.h.
class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5;  // half the height, metres
    float nearPlane = 0.3f;
    float farPlane = 400;
    LayerMask layers = kAllLayers;
    MaterialPtr sky;  // without one, `background` fills the picture
    Color background = kBlack;
    Color fogColor;
    float fogStart = 1000;  // metres
    float fogEnd = 2000;

    /// The enabled camera, or null.
    static Camera* Main();
    float Aspect() const;
    /// z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Ray ScreenToRay(Vec2 point) const;
};

/// Blurs the view of the camera on its object while it is enabled.
class CameraBlur : public Component {};
