#pragma once

#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiElement.h"

/// The root of a tree of rectangles that fills the screen. Children are drawn in order, later ones on top.
/// A canvas within another is drawn by its own order.
class Canvas : public UiElement {
public:
    int sortOrder = 0;    // higher is on top
    bool system = false;  // the device's own: takes input while the game is suspended, and is left out of screenshots

    /// The running ones, lowest first.
    static std::vector<Canvas*> Sorted();

    void OnEnable() override;
    void OnDisable() override;
    bool StartsTree() const override { return true; }
};
