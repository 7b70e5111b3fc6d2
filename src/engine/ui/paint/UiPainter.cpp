/*
 * Ties the brush to the screen's painter, which receives each batch as triangles. `Enter` comes
 * before an element's drawing and sets clip, matrix and fading; after false, the brush still has
 * the previous element's space.
 */
#include "engine/ui/paint/UiPainter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"

UiPainter::UiPainter(Painter& painter)
    : Brush(painter.PixelScale(),
            [&painter](const Texture* texture, auto vertices) { painter.Triangles(texture, vertices); }),
      painter(painter) {
    painter.SetClip(clip);
}

bool UiPainter::Enter(const UiElement& element, const UiState& state) {
    constexpr float kOverhang = 16;  // of lips, outlines and rims beyond a rectangle
    const UiRect* frame = element.Object().Get<UiRect>();
    if (!frame || IsEmpty(Overlap(Grown(frame->ScreenRect(), kOverhang), state.clip))) return false;

    if (state.clip.min != clip.min || state.clip.max != clip.max) {
        // What is gathered belongs to the old clip, so it must be drawn before that changes.
        Flush();
        clip = state.clip;
        painter.SetClip(clip);
    }
    Mat4 matrix = element.Object().WorldMatrix();
    matrix[3].y -= state.sink;
    Begin(matrix, state.alpha, state.greyed);
    return true;
}

void UiPainter::Models(const SceneObject& root, float alpha) {
    // Models go straight to the painter, so earlier shapes must be handed over first to keep the
    // order.
    Flush();
    painter.Models(root, alpha);
}
