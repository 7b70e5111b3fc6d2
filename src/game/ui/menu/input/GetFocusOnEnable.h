#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Control.h"

/// Gives its object's control the keyboard's selection whenever it shows.
class GetFocusOnEnable : public Component {
public:
    void OnEnable() override { Object().Require<Control>().Select(); }
};
