/*
 * Rewrites the label every frame from the time elapsed, so a slow frame skips values but does not
 * lengthen the count.
 */
#include "game/core/text/CountUp.h"

#include "engine/base/Time.h"
#include "engine/ui/Label.h"

Routine CountUp(Ref<Label> label, int64_t from, int64_t to, float seconds, std::function<std::string(int64_t)> toText) {
    const float start = Time::RealNow();
    // The label may be destroyed between frames. A duration of 0 skips the loop.
    for (double elapsed = 0; label && elapsed < seconds; elapsed = Time::RealNow() - start) {
        label->text = toText(from + static_cast<int64_t>(elapsed / seconds * static_cast<double>(to - from)));
        co_await NextFrame{};
    }
    // The loop ends without showing the exact target.
    if (label) label->text = toText(to);
}
