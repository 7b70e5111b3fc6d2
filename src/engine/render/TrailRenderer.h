#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

/// A ribbon behind a moving object.
class TrailRenderer : public Drawable {
public:
    MaterialPtr material;
    Gradient colors;     // from the head to the tail
    float width = 0.3f;  // metres
    float time = 0.5f;   // seconds that a point lasts
    bool emitting = true;

    void Clear();
    Bounds WorldBounds() const override;
};

/// A ribbon through points of the world.
class LineRenderer : public Drawable {
public:
    std::vector<Vec3> points;
    Color color;
    float width = 0.1f;

    Bounds WorldBounds() const override;
};
