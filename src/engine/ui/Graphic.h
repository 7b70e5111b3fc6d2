#pragma once

#include "engine/math/Color.h"
#include "engine/ui/UiElement.h"

/// Something drawn in its object's `UiRect`.
class Graphic : public UiElement {
public:
    Color color;
    bool catchesInput = false;  // presses on it go to the control on or above it, and no further
    /// Laid over a screen to point something out, as a hint's finger or bubble is: a text that it hides is a fault.
    bool hidesNothing = false;

    bool Catches(Vec2 point) const override;
};
