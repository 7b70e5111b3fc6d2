#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

class UiPainter;
class UiRect;

/// What an object of the interface hands down to everything below it.
struct UiState {
    float alpha = 1;
    Rect clip{{0, 0}, kScreenSize};
    bool interactable = true;
    bool blocksInput = true;
    bool greyed = false;  // within a control that is switched off
    float sink = 0;       // units by which a pressed button draws it lower
};

/// A part of the interface. `Ui` walks the canvases' trees and calls the running ones.
class UiElement : public Component {
public:
    /// Its object's rectangle; throws where there is none.
    UiRect& Frame() const;

    /// Once a frame, parents first: places what it is in charge of.
    virtual void Arrange() {}
    /// Once a frame, when everything below it has been arranged.
    virtual void ArrangeAfterChildren() {}
    /// Changes what holds for its object and all below it.
    virtual void Affect(UiState& state) const {}
    virtual void Draw(UiPainter& painter, const UiState& state) {}
    /// Whether a press at that screen point lands on it.
    virtual bool Catches(Vec2 point) const { return false; }
    /// Whether its object is walked by itself, and not with its parent.
    virtual bool StartsTree() const { return false; }
};
