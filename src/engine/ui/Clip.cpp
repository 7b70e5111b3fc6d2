/*
 * Cuts the clip to its overlap with this rectangle, so nested clips only shrink it.
 */
#include "engine/ui/Clip.h"

#include "engine/ui/UiRect.h"

void Clip::Affect(UiState& state) const {
    state.clip = Overlap(state.clip, Frame().ScreenRect());
}
