#pragma once

#include <optional>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

/// A picture, or a plain shape with rounded corners.
class Image : public Graphic {
public:
    /// From the left, from the bottom, or clockwise from the top.
    enum class Fill { None, Horizontal, Vertical, Radial };

    Sprite sprite;  // empty: plain colour. One with a border is sliced.
    Fill fill = Fill::None;
    float fillAmount = 1;
    bool preserveAspect = false;
    std::optional<Color> bottomColor;  // makes `color` the top of a gradient

    // Of the plain shape, in units.
    float cornerRadius = 0;  // at most half the shorter side: a pill or a disc
    float ringWidth = 0;     // above 0, only a rim of that width is drawn
    float lip = 0;           // a darker edge that shows below the rectangle, as if it were a thick slab
    bool gloss = false;      // a highlight along the top

    void Draw(UiPainter& painter, const UiState& state) override;

private:
    void DrawShape(UiPainter& painter, const UiState& state, Rect rect) const;
};
