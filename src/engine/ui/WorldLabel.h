#pragma once

#include "engine/ui/Label.h"

/// A label in the 3D world, on an object without a rectangle, facing the camera.
class WorldLabel : public Label {
public:
    float metresPerUnit = 0.02f;  // of `fontSize`

    void OnCreate() override;

private:
    class Billboard;
};
