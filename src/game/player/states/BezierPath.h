#pragma once

#include <vector>

#include "engine/math/Math.h"

/// A chain of cubic curves and straight lines, travelled at an even speed.
class BezierPath {
public:
    explicit BezierPath(Vec3 start = kZero) : points{start}, distances{0} {}

    void LineTo(Vec3 end);
    void CurveTo(Vec3 firstControl, Vec3 secondControl, Vec3 end);

    float Length() const { return distances.back(); }
    /// The point that many metres along, or the nearer end.
    Vec3 PointAt(float distance) const;

private:
    std::vector<Vec3> points;
    std::vector<float> distances;  // along the path, to each point
};
