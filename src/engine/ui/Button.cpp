/*
 * Adds its sink and greying to the state without undoing what is already there, and signals clicks
 * after their feedback.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Ui.h"

void Button::Affect(UiState& state) const {
    if (IsPressed()) state.sink += sink;
    state.greyed |= greysWhenOff && !interactable;
}

void Button::OnClick(const Pointer& pointer) {
    if (!silent) Ui::GiveClickFeedback();
    onClick();
}
