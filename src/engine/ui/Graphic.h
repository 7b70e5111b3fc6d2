#pragma once

#include "engine/math/Color.h"
#include "engine/ui/UiElement.h"

/// Something drawn in its object's `UiRect`.
class Graphic : public UiElement {
public:
    Color color;
    bool catchesInput = false;  // presses on it go to the control on or above it, and no further

    bool Catches(Vec2 point) const override;
};
