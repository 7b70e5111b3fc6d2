#pragma once

#include "engine/math/Random.h"

namespace Carrowen::Tools {

class CwMaths {
public:
    static Vec3 RandomVector3(Vec3 minimum, Vec3 maximum) {
        return {Random::Range(minimum.x, maximum.x), Random::Range(minimum.y, maximum.y),
                Random::Range(minimum.z, maximum.z)};
    }

    /// Carries `x` from the range a..b over to c..d, without clamping. `a` and `b` must differ.
    static constexpr float Remap(float x, float a, float b, float c, float d) {
        return c + (x - a) / (b - a) * (d - c);
    }

    static constexpr float Approach(float from, float to, float amount) {
        return from < to ? std::min(from + amount, to) : std::max(from - amount, to);
    }
};

}  // namespace Carrowen::Tools

using Carrowen::Tools::CwMaths;
