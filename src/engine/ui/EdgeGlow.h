#pragma once

#include "engine/ui/Image.h"

/// Its colour at the corners of its rectangle, fading to nothing at an oval in the middle. Over the whole screen it
/// costs far less than a picture of the same.
class EdgeGlow : public Image {
public:
    float clearShare = 0.66f;  // the size of the oval, as a share of the rectangle

    void Draw(UiPainter& painter, const UiState& state) override;
};
