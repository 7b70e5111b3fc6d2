#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Carrowen::Tools {

/// How much room an object takes.
class ObjectBounds : public Component {
public:
    enum class WaysToDetermineBounds { Collider, Collider2D, Renderer, Undefined };

    WaysToDetermineBounds BoundsBasedOn = WaysToDetermineBounds::Collider;
    Vec3 Size = kZero;  // authored; what the spawners go by

    /// Throws when the object lacks the component that `BoundsBasedOn` names.
    virtual Bounds GetBounds() const;
    /// For authoring: chooses by what the object has, a 2D collider before a collider before a renderer.
    virtual void DefineBoundsChoice();
};

}  // namespace Carrowen::Tools

using Carrowen::Tools::ObjectBounds;
