#pragma once

#include <string>
#include <vector>

#include "engine/ui/Control.h"

/// Feeds two named axes (Actions.h) with the finger's offset from where it came down, and 0 once it is lifted.
/// Keys move a virtual finger, which is down while any of them is held and nothing covers the pad's middle.
class TouchPad : public Control {
public:
    std::string horizontalAxis;
    std::string verticalAxis;
    std::string tapAction;      // pulsed by a touch that ends without a drag
    Vec2 span = kScreenSize;    // the offset, in units, that reads as 1
    float limit = 1;            // of both axes, either way
    bool waitsForDrag = false;  // the axes rest until the touch is known to be no tap

    std::vector<Key> leftKeys, rightKeys, upKeys, downKeys;
    float keySpeed = 1.2f;  // of the virtual finger, in spans a second

    /// Whether a finger, real or virtual, is on it.
    bool HasPointer() const { return IsPressed() || keysDown; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnHold(const Pointer& pointer) override;
    void OnRelease() override;
    void OnClick(const Pointer& pointer) override;
    bool OnKeys() override;
    bool KeepsDrag() const override { return true; }
    bool Selectable() const override { return false; }

private:
    void Feed(Vec2 value);

    Vec2 axes{0, 0};
    bool keysDown = false;
};
