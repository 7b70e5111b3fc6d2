/*
 * Draws its colour as a glow over its rectangle, or nothing where the colour is fully transparent.
 */
#include "engine/ui/EdgeGlow.h"

#include "engine/ui/UiRect.h"
#include "engine/ui/paint/UiPainter.h"

void EdgeGlow::Draw(UiPainter& painter, const UiState& state) {
    if (color.a <= 0 || !painter.Enter(*this, state)) return;
    painter.SetColor(color);
    painter.EdgeGlow(Frame().LocalRect(), clearShare);
}
