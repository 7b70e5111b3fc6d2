#pragma once

#include "engine/ui/paint/Brush.h"

// Both use the brush's colour and cuts.

/// A rectangle with smooth, rounded corners; with a `rim`, only a border of that width.
void PaintRounded(Brush& brush, Rect rect, float radius, float rim = 0);
/// Stretched over the rectangle, but for its border.
void PaintSprite(Brush& brush, Rect rect, const Sprite& sprite);
