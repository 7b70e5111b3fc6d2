/*
 * Turns each frame's touches, wheel and keys into calls on controls. A touch that begins becomes a
 * press held by one control. The press is continued frame by frame, may pass once to a control
 * above when it turns into a drag, and ends with a release and perhaps a click. The control's
 * `pressed` flag keeps a second finger off it. Keys go to the listeners first, then to the
 * selected control, and what is left moves the selection.
 */
#include "engine/ui/InputRouter.h"

#include "engine/host/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTree.h"

namespace {

constexpr float kDragDistance = 10;  // units that a tap may wander

constexpr std::pair<Key, Vec2> kArrows[] = {
    {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}, {Key::Up, {0, 1}}, {Key::Down, {0, -1}}};

Control* ControlAbove(const Control& control) {
    return InputRouter::ControlOf(control.Object().Parent());
}

}  // namespace

InputRouter& InputRouter::Shared() {
    static InputRouter router;
    return router;
}

Control* InputRouter::ControlOf(const SceneObject* object) {
    for (; object; object = object->Parent()) {
        // A control that is not running is passed over, and the search goes on above it.
        if (Control* control = object->Get<Control>(); control && control->Running()) return control;
    }
    return nullptr;
}

bool InputRouter::Accepts(const Control& control) {
    if (!control.Running() || !control.interactable || !UiTree::StateOf(control.Object()).interactable) return false;
    const Canvas* canvas = control.Object().GetInParent<Canvas>();
    // While the application is suspended, only controls on a system canvas accept input. A control
    // outside any canvas accepts none.
    return canvas && (canvas->system || !Application::Suspended());
}

void InputRouter::HandleFrame() {
    for (const Touch& touch : Input::Touches()) {
        // New presses join before the pass below, so a touch gets `OnPress` and its first
        // `OnHold`, with a zero delta, in one frame.
        if (touch.phase == TouchPhase::Began) Log::Guarded([&] { Begin(touch); });
    }
    std::erase_if(presses, [this](Press& press) {
        // Stays false unless `Continue` returns true, so a press whose handling breaks off is
        // dropped.
        bool goesOn = false;
        Log::Guarded([&] { goesOn = Continue(press); });
        return !goesOn;
    });
    Log::Guarded([this] { HandleWheel(); });
    Log::Guarded([this] { HandleKeys(); });
}

void InputRouter::RemoveKeyListener(Control& control) {
    std::erase_if(keyListeners, [&](const Control* listener) { return !listener || listener == &control; });
}

void InputRouter::Begin(const Touch& touch) {
    keyboardInUse = false;
    Control* control = ControlOf(Ui::Hit(touch.position));
    // A list can be dragged also by a button of it that is switched off.
    while (control && !Accepts(*control)) {
        // The first control above that wants no drags ends the search, so a switched-off button
        // does not pass its tap to a plain panel behind it. The empty pointer has no travel, which
        // a scroll view accepts.
        control = ControlAbove(*control);
        if (control && !control->WantsDrag({})) return;
    }
    if (!control || control->pressed) return;
    presses.push_back({touch.finger, control, {.position = touch.position, .start = touch.position}});
    Grab(presses.back(), *control);
}

bool InputRouter::Continue(Press& press) {
    if (!press.control) return false;
    const auto touches = Input::Touches();
    const auto touch = std::ranges::find(touches, press.finger, &Touch::finger);
    if (touch == touches.end() || touch->phase == TouchPhase::Cancelled || !Accepts(*press.control)) {
        Release(*press.control);
        return false;
    }

    Pointer& pointer = press.pointer;
    pointer.delta = touch->position - std::exchange(pointer.position, touch->position);
    // `dragged` stays set once the finger has strayed, so the drag is offered once per press, and
    // coming back to the start does not undo it.
    if (!pointer.dragged && glm::distance(pointer.position, pointer.start) > kDragDistance) {
        pointer.dragged = true;
        OfferDrag(press);
    }
    // Read after `OfferDrag`, which may have given the press to another control.
    Control& control = *press.control;
    const bool lifted = touch->phase == TouchPhase::Ended;
    // A finger that lifts while moving still delivers its last stretch.
    if (!lifted || pointer.delta != Vec2(0)) control.OnHold(pointer);
    if (!lifted) return true;

    Release(control);
    // A tap clicks wherever it ends within the drag distance; a dragged press must end on the
    // control.
    if (!pointer.dragged || control.Catches(pointer.position)) control.OnClick(pointer);
    return false;
}

void InputRouter::OfferDrag(Press& press) {
    Control& holder = *press.control;
    if (holder.KeepsDrag() || holder.WantsDrag(press.pointer)) return;
    for (Control* above = ControlAbove(holder); above; above = ControlAbove(*above)) {
        if (above->pressed || !above->WantsDrag(press.pointer) || !Accepts(*above)) continue;
        // The old holder is released without a click, and the new one gets `OnPress` with the
        // pointer as it stands, start included.
        Release(holder);
        return Grab(press, *above);
    }
}

void InputRouter::Grab(Press& press, Control& control) {
    press.control = control;
    control.pressed = true;
    control.OnPress(press.pointer);
}

void InputRouter::Release(Control& control) {
    control.pressed = false;
    control.OnRelease();
}

void InputRouter::HandleWheel() {
    if (Input::Wheel() == 0) return;
    for (Control* control = ControlOf(Ui::Hit(Input::PointerPosition())); control; control = ControlAbove(*control)) {
        if (Accepts(*control) && control->OnWheel(Input::Wheel())) return;
    }
}

void InputRouter::HandleKeys() {
    bool arrowsUsed = false;
    // Walks a copy, because `OnKeys` may add or remove listeners.
    for (Control* listener : std::vector(keyListeners)) {
        if (listener) arrowsUsed |= listener->OnKeys();
    }
    const bool anyKey = Input::Pressed(Key::Enter) || Input::Pressed(Key::Tab) || Input::Pressed(Key::Backspace) ||
                        !Input::TypedText().empty() ||
                        std::ranges::any_of(kArrows, [](const auto& arrow) { return Input::Pressed(arrow.first); });
    if (!anyKey || arrowsUsed) return;
    keyboardInUse = true;

    Control* control = Selected();
    if (!control || !Ui::IsReachable(*control) || control->OnKeys()) return;
    if (Input::Pressed(Key::Enter)) return control->OnClick({});
    MoveSelection(*control);
}

void InputRouter::MoveSelection(Control& from) {
    for (const auto& [key, direction] : kArrows) {
        Control* next = Input::Pressed(key) ? from.Neighbour(direction) : nullptr;
        // `from` stays the same throughout, so with two arrows pressed the later one in `kArrows`
        // that has a neighbour wins.
        if (next) selected = next;
    }
}
