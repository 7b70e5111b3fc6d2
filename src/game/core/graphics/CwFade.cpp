/*
 * Fades an image as a routine that advances once a frame.
 */
#include "game/core/graphics/CwFade.h"

#include "engine/base/Time.h"
#include "engine/ui/Image.h"

namespace Carrowen::Tools {

Routine CwFade::FadeImage(Ref<Image> image, float duration, Color color) {
    if (!image) co_return;
    const float startAlpha = image->color.a;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        image->color = color.WithAlpha(Lerp(startAlpha, color.a, SmoothStep(elapsed / duration)));
        co_await NextFrame{};
        // The image may have been destroyed while the routine was suspended.
        if (!image) co_return;
    }
    // Lands on the exact colour, at once if the duration is zero.
    image->color = color;
}

}  // namespace Carrowen::Tools
