#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// Whatever shows in the 3D view while it is enabled.
class Drawable : public Component {
public:
    /// Before the world bend.
    virtual Bounds WorldBounds() const = 0;
};
