#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

/// A surface's colour is multiplied by a blend of the two colours, by how far it faces the sun.
struct Light {
    Vec3 toSun{0.4f, 0.72f, -0.57f};
    Color sun{1.03f, 1.015f, 1.0f};
    Color shade{0.62f, 0.67f, 0.92f};
};

/// The 3D view, looking along its object's z, with the light and air that it sees. Screen points are those of Input.h.
class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5;  // half the height, metres
    float nearPlane = 0.3f;
    float farPlane = 400;
    LayerMask layers = ~Layers::Mask("UI");  // the canvases draw the models on that one
    MaterialPtr sky;                         // without one, `background` fills the picture
    Color background = kBlack;
    Color fogColor;         // unless the sky has a "_FogColor"
    float fogStart = 1000;  // metres
    float fogEnd = 2000;
    /// Metres by which what bends has sunk at `fogEnd`, from two thirds of the way on: it rises over the horizon
    /// instead of appearing. Above zero, nothing that bends is drawn beyond the fog.
    float horizonDrop = 0;
    Light light;

    /// The enabled camera, or null.
    static Camera* Main();
    float Aspect() const;
    /// z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Ray ScreenToRay(Vec2 point) const;
    /// From the world to clip space, as it is drawn this frame.
    Mat4 ViewProjection() const;

    void OnEnable() override;
    void OnDisable() override;
};

/// Blurs the view of the camera on its object while it is enabled.
class CameraBlur : public Component {
public:
    /// Rises from 0 to 1 in the moments after it is enabled.
    float Strength() const;
    void OnEnable() override;

private:
    float enabledAt = 0;  // real time
};
