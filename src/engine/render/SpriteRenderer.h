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

    Bounds WorldBounds() const override;
};
