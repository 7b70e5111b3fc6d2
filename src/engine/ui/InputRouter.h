#pragma once

#include <vector>

#include "engine/ui/Control.h"

/// Hands touches, the wheel and the keys to the controls, and keeps the keyboard's selection.
class InputRouter {
public:
    static InputRouter& Shared();
    /// The running control on or above an object, or null.
    static Control* ControlOf(const SceneObject* object);
    /// Interactable itself, by the groups above it and by the application's state.
    static bool Accepts(const Control& control);

    void HandleFrame();

    Control* Selected() const { return selected && selected->Running() ? selected.Get() : nullptr; }
    void Select(Control* control) { selected = control; }
    /// The selected control, once the player has turned to the keyboard.
    const Control* Highlighted() const { return keyboardInUse ? selected.Get() : nullptr; }
    /// A listener gets `OnKeys` without being selected.
    void AddKeyListener(Control& control) { keyListeners.push_back(control); }
    void RemoveKeyListener(Control& control);

private:
    struct Press {
        int finger;
        Ref<Control> control;
        Pointer pointer;
    };

    void Begin(const Touch& touch);
    /// Tells whether the press goes on.
    bool Continue(Press& press);
    void OfferDrag(Press& press);
    static void Grab(Press& press, Control& control);
    static void Release(Control& control);
    void HandleWheel();
    void HandleKeys();
    void MoveSelection(Control& from);

    std::vector<Press> presses;
    std::vector<Ref<Control>> keyListeners;
    Ref<Control> selected;
    bool keyboardInUse = false;
};
