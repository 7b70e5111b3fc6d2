/*
 * Makes a burst of 48 small panels, each posed by a function of its index and the seconds since
 * the burst began. No scrap keeps any state, so a replay looks the same.
 */
#include "content/screens/common/Confetti.h"

#include <limits>

#include "content/widgets/Flourish.h"
#include "content/widgets/Widgets.h"

using namespace widgets;

namespace {

/// Evenly scattered from 0 to 1, and the same every time: a screen's looks draw nothing from `Random`.
float ScrapShare(int index, float stride) {
    // Wraps the multiples of the stride into one unit: 0.618 gives 0, 0.618, 0.236, 0.854 and so
    // on, which spreads neighbours far apart.
    return Repeat(index * stride, 1);
}

/// Thrown out, braked by the air, and then fluttering down.
Flourish::Pose ScrapPose(int index, float seconds) {
    constexpr float kLife = 2.6f, kFade = 0.6f, kDrag = 4.5f;
    // Negative seconds mean that the delay still runs. The flourish itself has no end, so a scrap
    // past its life must be made invisible here.
    if (seconds < 0 || seconds > kLife) return {.alpha = 0};
    const float angle = ScrapShare(index, 0.618f) * 2 * kPi, reach = 90 + 230 * ScrapShare(index, 0.755f);
    const float thrown = 1 - std::exp(-kDrag * seconds);
    // The fall starts at rest and gains speed as the throw dies down: after 1 second thrown is
    // 0.989 and the bracket 0.78, so a scrap has dropped between 86 and 156 units. The alpha below
    // stays at 1 until 2 seconds and is 0.5 at 2.3.
    const float fall = (110 + 90 * ScrapShare(index, 0.57f)) * (seconds - thrown / kDrag);
    return {.offset = Vec2(std::cos(angle), std::sin(angle) + 0.35f) * reach * thrown + Vec2(12 * std::sin(seconds * 5 + angle), -fall),
            .turn = {0, 0, (index % 2 ? 260 : -340) * seconds + index * 47},
            .alpha = Clamp01((kLife - seconds) / kFade)};
}

}  // namespace

SceneObject& AddConfetti(SceneObject& parent, Vec2 from, float delay) {
    constexpr int kScraps = 48;
    constexpr Color kColors[]{kCoral, kSun, kTeal, kWhite, kSky};
    SceneObject& confetti = AddRect(parent, "Confetti", Mid(from.x, from.y, 0, 0));
    for (int i = 0; i < kScraps; ++i) {
        AddPanel(confetti, "Scrap", Sized(i % 3 ? 17 : 10, 10), {.color = kColors[i % std::size(kColors)], .radius = 3})
            .Object()
            .Add<Flourish>([=](float seconds) { return ScrapPose(i, seconds - delay); }, std::numeric_limits<float>::infinity());
    }
    return confetti;
}
