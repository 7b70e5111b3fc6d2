#pragma once

#include "engine/scene/Component.h"

/// Lights its child "Spotlight" while anything is inside its trigger.
class TriggerPointExample : public Component {
public:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Ref<SceneObject> spotLight;
};
