#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

/// Something drawn in its object's `UiRect`.
class Graphic : public Component {
public:
    Color color;
    bool catchesInput = false;  // presses on it go to the control on or above it, and no further
};
