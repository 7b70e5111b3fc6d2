/*
 * Splits an easing into a family and a direction, so that one ease-in formula per family serves
 * its three curves. Family must keep the order of the blocks in Easing.
 */
#include "engine/math/Easing.h"

#include "engine/math/Math.h"

namespace {

// `Easing` lists each family as in, out and in-out, and the latter two mirror the first.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };

// Four parabolas of equal steepness that meet at their borders: at t = 1 / 2.75 the first gives 1,
// and the second 0.25 + 0.75.
float BounceOut(float t) {
    const auto arc = [t](float middle, float height) { return 7.5625f * (t - middle) * (t - middle) + height; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float EaseIn(Family family, float t) {
    // The ends are returned exactly, as some formulas miss them: Expo would give 2^-10 at 0.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Back: return t * t * (2.70158f * t - 1.70158f);
        case Family::Elastic: return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * kPi / 0.3f);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Easing easing, float t) {
    if (easing == Easing::Linear) return Clamp01(t);
    // OutQuad is 5, so index 4: family 1, Quad, and remainder 1, out.
    const int index = static_cast<int>(easing) - 1;
    const auto family = static_cast<Family>(index / 3);
    if (index % 3 == 0) return EaseIn(family, t);
    if (index % 3 == 1) return 1 - EaseIn(family, 1 - t);
    // InOutQuad at 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}
