#pragma once

#include "engine/scene/Component.h"

/// The root of a tree of rectangles that fills the screen. Children are drawn in order, later ones on top.
class Canvas : public Component {
public:
    int sortOrder = 0;    // higher is on top
    bool system = false;  // the device's own: takes input while the game is suspended, and is left out of screenshots
};

/// Fades, and switches the input of, everything on and below its object.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksInput = true;
};
