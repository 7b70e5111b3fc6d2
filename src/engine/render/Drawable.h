#pragma once

#include <span>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class DrawQueue;

/// Whatever shows in the 3D view while it is enabled.
class Drawable : public Component {
public:
    /// Every running one.
    static std::span<Drawable* const> All();

    /// Before the world bend.
    virtual Bounds WorldBounds() const = 0;
    /// Hands over what it looks like now. Called only for frames that are drawn.
    virtual void Submit(DrawQueue& queue) const = 0;

    // An override calls these too.
    void OnEnable() override;
    void OnDisable() override;

private:
    size_t place = 0;  // in `All`, while running
};
