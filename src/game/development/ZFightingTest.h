#pragma once

#include <string>

#include "engine/scene/Component.h"

class InputField;

/// Sends an object and the camera to the z that is typed, to see how drawing holds up far from the origin.
class ZFightingTest : public Component {
public:
    Ref<SceneObject> target;
    Ref<SceneObject> camera;
    Ref<InputField> input;

    void OnCreate() override;

private:
    /// Ignores a text that is not an integer.
    void MoveTo(const std::string& typed);
};
