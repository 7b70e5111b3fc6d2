#pragma once

#include "engine/ui/UiElement.h"
#include "engine/ui/paint/Brush.h"

/// The brush with which the elements of the interface draw on the screen.
class UiPainter : public Brush {
public:
    explicit UiPainter(Painter& painter);

    /// Prepares for drawing within an element's rectangle, in its object's own space. False where none of it shows.
    bool Enter(const UiElement& element, const UiState& state);
    void Models(const SceneObject& root, float alpha);

private:
    Painter& painter;
    Rect clip{{0, 0}, kScreenSize};
};
