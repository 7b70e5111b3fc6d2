/*
 * Narrows the state it is given: alphas multiply, and a switch already off stays off.
 */
#include "engine/ui/CanvasGroup.h"

void CanvasGroup::Affect(UiState& state) const {
    state.alpha *= Clamp01(alpha);
    state.interactable &= interactable;
    state.blocksInput &= blocksInput;
}
