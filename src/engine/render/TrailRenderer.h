#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

/// A ribbon behind a moving object.
class TrailRenderer : public Drawable {
public:
    MaterialPtr material;  // gives its "_Color" and "_TintColor", and may be additive
    Gradient colors;       // from the head to the tail; without keys it fades out
    float width = 0.3f;    // metres
    float tailWidth = 1;   // as a share of `width`
    float time = 0.5f;     // seconds that a point lasts
    bool emitting = true;
    bool flat = false;  // lies across its object's x, as a track in snow does, instead of facing the camera

    void Clear();
    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    struct Point {
        Vec3 position;
        Vec3 up;
        float born;
        bool joined;  // to the point before it
    };

    Transient<std::vector<Point>> points;  // oldest first
    bool wasEmitting = false;
};

/// A ribbon through points of the world.
class LineRenderer : public Drawable {
public:
    std::vector<Vec3> points;
    Color color;
    float width = 0.1f;

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;
};
