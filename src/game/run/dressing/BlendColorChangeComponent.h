#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

/// Fades the tint of the sprite on its object, such as a filter over the view.
class BlendColorChangeComponent : public Component {
public:
    float FixedAlpha = 0;
    float Duration = 0;  // seconds

    /// Nothing happens on a hidden object.
    void ChangeColor(Color a, Color b);

private:
    Routine ColorTransition(Color a, Color b);
};
