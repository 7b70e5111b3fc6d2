#pragma once

#include <vector>

#include "engine/math/Math.h"

/// A smooth curve through every one of its points, travelled at an even speed.
class Spline {
public:
    Spline() = default;
    explicit Spline(const std::vector<Vec3>& points);

    float Length() const { return distances.empty() ? 0 : distances.back(); }
    /// The point at a share of the length, from 0 to 1.
    Vec3 Point(float share) const;
    Vec3 Direction(float share) const;

private:
    std::vector<Vec3> samples;
    std::vector<float> distances;  // along the curve, to each sample
};
