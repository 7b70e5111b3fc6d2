#pragma once

#include "engine/ui/Label.h"

/// A label in the 3D world, on an object without a rectangle, facing the camera.
class WorldLabel : public Label {
public:
    float metresPerUnit = 0.02f;  // of `fontSize`
    Vec2 offset{0, 0};            // from its object, in units to the right of and up the screen
    bool onTop = false;           // hidden by nothing

    void OnCreate() override;

private:
    class Billboard;
};
