#pragma once

#include "engine/math/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/Texture.h"

/// A flat picture in the world, in its object's x-y plane.
class SpriteRenderer : public Drawable {
public:
    Sprite sprite;  // empty: a plain rectangle
    Color color;
    Vec2 size{1, 1};  // metres
    bool faceCamera = false;
    bool additive = false;
    int sortingOrder = 0;  // of two in one plane, the higher lies in front
    bool onTop = false;    // hidden by nothing, unbent and clear of fog: for what hangs before the camera

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;
};
