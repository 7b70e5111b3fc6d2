#pragma once

#include "engine/scene/Component.h"

class Camera;

/// Gives the mesh renderers on and below its object the theme's runtime materials.
class RuntimeChangeMaterial : public Component {
public:
    void OnStart() override;
};

/// The same for scenery.
class RuntimeChangeEnv : public RuntimeChangeMaterial {};

/// Gives a camera the theme's runtime sky.
class RuntimeChangeSkybox : public Component {
public:
    Ref<Camera> changeableSkybox;

    void OnCreate() override;
};
