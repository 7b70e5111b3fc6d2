#pragma once

#include "engine/base/Callback.h"
#include "engine/ui/UiElement.h"

/// A finger on a control, in screen units.
struct Pointer {
    Vec2 position{0, 0};
    Vec2 start{0, 0};      // where it came down
    Vec2 delta{0, 0};      // since the last frame
    bool dragged = false;  // it has left the place where it came down
};

/// Whatever answers presses within its object's rectangle, which counts as at least a fingertip in size.
class Control : public UiElement {
public:
    bool interactable = true;  // one that is not still swallows presses

    /// Gives it the keyboard's selection.
    void Select();
    /// The nearest selectable control in that direction that a press would reach, or null.
    Control* Neighbour(Vec2 direction) const;
    bool IsPressed() const { return pressed; }

    bool Catches(Vec2 point) const override;
    /// Rings it while it has the keyboard's selection.
    void Draw(UiPainter& painter, const UiState& state) override;

protected:
    friend class InputRouter;

    virtual void OnPress(const Pointer& pointer) {}
    /// Every frame while the finger stays down.
    virtual void OnHold(const Pointer& pointer) {}
    /// However the press ended; before `OnClick`.
    virtual void OnRelease() {}
    /// The finger was lifted within it, or Enter was pressed while it was selected.
    virtual void OnClick(const Pointer& pointer) {}
    /// Whether it takes over a drag that began on a control below it.
    virtual bool WantsDrag(const Pointer& pointer) const { return false; }
    /// Whether it keeps a drag from the controls above it.
    virtual bool KeepsDrag() const { return false; }
    /// Tells whether it used the turn of the mouse wheel.
    virtual bool OnWheel(float notches) { return false; }
    /// On a key for the selected control; every frame for a key listener. Tells whether it used the arrows.
    virtual bool OnKeys() { return false; }
    virtual bool Selectable() const { return true; }

private:
    bool pressed = false;
};
