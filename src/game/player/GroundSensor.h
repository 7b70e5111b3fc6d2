#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Layers.h"

/// Tells, step by step, whether the hero has ground under his board.
class GroundSensor {
public:
    enum class Footing {
        Ground,
        Air,        // he left the ground, or met a wall
        SteepEdge,  // the ground turned away too sharply to follow
    };

    /// The layers that can be in his way: all but his own and that of debris.
    static LayerMask Obstacles();
    /// Whether two normals are too far apart to belong to the same ground. A zero `before` goes with any.
    static bool TurnsTooSharply(Vec3 before, Vec3 after) { return before != kZero && Angle(before, after) > 70; }

    /// Looks for ground within `reach` of `origin`, first along `down`.
    Footing Sense(Vec3 origin, Vec3 down, float reach);

private:
    Footing SenseAround(Vec3 origin, float reach) const;

    Vec3 prevGroundNormal = kZero;
};
