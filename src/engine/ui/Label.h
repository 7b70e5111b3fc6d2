#pragma once

#include <string>

#include "engine/ui/Graphic.h"

/// Which region's forms of the Han characters are drawn.
enum class FontRegion { Japanese, Korean, Simplified, Traditional };

/// Rich text: <color=#RRGGBB[AA]>, <size=N> and <sprite=N>. It wraps, and shrinks until it fits.
class Label : public Graphic {
public:
    enum class Align { Left, Center, Right };

    /// For every label.
    static void SetFontRegion(FontRegion region);

    std::string text;
    float fontSize = 24;
    Align align = Align::Center;
    bool wrap = false;
    float outlineWidth = 0;
    Color outlineColor = kBlack;
};

/// A label in the 3D world, on an object without a rectangle, facing the camera.
class WorldLabel : public Label {};
