#pragma once

#include "engine/math/Color.h"
#include "engine/render/Drawable.h"

/// A soft oval on level ground below its object. It turns and scales with the object, and fades as that rises.
/// All the shadows of a picture are one draw.
class BlobShadow : public Drawable {
public:
    static constexpr Color kColor = Rgb(0x2B3A8C, 0.26f);

    Vec2 size{1, 1};  // metres along the object's x and z
    Color color = kColor;
    float groundHeight = 0;  // y in the world
    float fadeHeight = 12;   // metres above the ground at which it is gone

    BlobShadow() = default;
    explicit BlobShadow(Vec2 size) : size(size) {}

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;
};
