/*
 * Turns a finger's offset or held keys into values for two named axes. Both go through Feed, which
 * clamps, stores and publishes them; the finger wins, since OnKeys gives up while the pad is
 * pressed.
 */
#include "engine/ui/TouchPad.h"

#include "engine/base/Time.h"
#include "engine/input/Actions.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/Ui.h"

namespace {

bool AnyHeld(const std::vector<Key>& keys) {
    return std::ranges::any_of(keys, Input::Held);
}

}  // namespace

void TouchPad::OnEnable() {
    InputRouter::Shared().AddKeyListener(*this);
}

void TouchPad::OnDisable() {
    InputRouter::Shared().RemoveKeyListener(*this);
    // HasPointer reads keysDown, so this has to come before the flag is cleared, or axes held by
    // keys would keep their last value.
    if (HasPointer()) Feed({0, 0});
    keysDown = false;
}

void TouchPad::OnHold(const Pointer& pointer) {
    keysDown = false;
    Feed(waitsForDrag && !pointer.dragged ? Vec2(0) : (pointer.position - pointer.start) / span);
}

void TouchPad::OnRelease() {
    Feed({0, 0});
}

void TouchPad::OnClick(const Pointer& pointer) {
    if (!pointer.dragged && !tapAction.empty()) Actions::Pulse(tapAction);
}

bool TouchPad::OnKeys() {
    if (IsPressed()) return false;
    const bool left = AnyHeld(leftKeys), right = AnyHeld(rightKeys), up = AnyHeld(upKeys), down = AnyHeld(downKeys);
    // The old flag is kept so that the frame in which the keys let go feeds 0 once; later frames
    // leave the axes alone.
    const bool wasDown = std::exchange(keysDown, (left || right || up || down) && Ui::IsReachable(*this));
    if (keysDown) {
        // Builds on the stored, clamped axes: at 1.2 spans a second, half a second of a held key
        // adds 0.6.
        Feed(axes + Vec2(right - left, up - down) * keySpeed * Time::RealDelta());
    } else if (wasDown) {
        Feed({0, 0});
    }
    return keysDown;
}

void TouchPad::Feed(Vec2 value) {
    axes = glm::clamp(value, -limit, limit);
    if (!horizontalAxis.empty()) Actions::SetAxis(horizontalAxis, axes.x);
    if (!verticalAxis.empty()) Actions::SetAxis(verticalAxis, axes.y);
}
