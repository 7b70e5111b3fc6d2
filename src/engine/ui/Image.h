#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

class Image : public Graphic {
public:
    enum class Fill { None, Horizontal, Vertical, Radial };

    Sprite sprite;           // empty: plain colour. One with a border is sliced.
    float cornerRadius = 0;  // of the plain shape
    Fill fill = Fill::None;
    float fillAmount = 1;
    bool preserveAspect = false;
};
