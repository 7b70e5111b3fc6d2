/*
 * Finds the first key later than the given time and blends towards it; outside the keys the
 * nearest end colour holds.
 */
#include "engine/math/Color.h"

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return kWhite;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key &from = keys[i - 1], &to = keys[i];
        if (time < to.time) return Lerp(from.color, to.color, InverseLerp(from.time, to.time, time));
    }
    return keys.back().color;
}
