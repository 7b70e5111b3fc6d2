#pragma once

#include "engine/scene/Component.h"

class TouchPad;

namespace Assets::Tolvane::Scripts::Vek {

/// Tells the input manager whether a finger is on the touch pad of this object.
class JoystickHelper : public Component {
public:
    void OnCreate() override;
    void OnPhysicsStep() override { Report(); }
    void OnFrame() override { Report(); }
    void OnDisable() override;

private:
    void Report() const;

    Ref<TouchPad> touchPad;
};

}  // namespace Assets::Tolvane::Scripts::Vek
