#pragma once

#include "engine/math/Math.h"

/// Tells, step by step, whether the hero has ground under his board.
class GroundSensor {
public:
    enum class Footing {
        Ground,
        Air,        // he left the ground, or met a wall
        SteepEdge,  // the ground turned away too sharply to follow
    };

    /// Looks for ground within `reach` of `origin`, first along `down`.
    Footing Sense(Vec3 origin, Vec3 down, float reach);

private:
    Footing SenseAround(Vec3 origin, float reach) const;

    Vec3 prevGroundNormal = kZero;  // zero: none
};

/// Degrees by which the ground may turn from one step to the next and still be the same ground.
inline constexpr float kSteepestGroundTurn = 70;
