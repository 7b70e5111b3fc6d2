#pragma once

#include "engine/ui/paint/Brush.h"

class Label;
class TextLayout;

/// Paints a layout, whose box has its lower left corner at `origin`, in a label's colours.
void PaintText(Brush& brush, const Label& label, const TextLayout& layout, Vec2 origin);
