#pragma once

#include "engine/ui/UiElement.h"

/// Lines up the rectangles of its active children, which keep their own sizes, from the left or from the top.
class LayoutGroup : public UiElement {
public:
    enum class Flow { Row, Column, Grid };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Flow flow = Flow::Column;
    int columns = 1;  // of a grid, whose cells are as large as its largest child
    float spacing = 0;
    Padding padding;
    Vec2 alignment{0.5f, 0.5f};  // of the children in the room left over: 0 is left or bottom
    bool fitsContent = false;    // sets its own width (a row) or height to what the children need

    void Arrange() override;

private:
    void Fit(Vec2 needed);
    /// Puts its pivot there, in this object's space.
    static void Place(UiRect& child, Vec2 position);
};
