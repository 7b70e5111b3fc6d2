#pragma once

#include "engine/math/Math.h"

class SnowBoardPlayer;
struct RayHit;

/// Keeps a fast hero from passing unnoticed through thin colliders between two physics steps.
class TunnellingGuard {
public:
    /// Lets go of a hero whom the last step stopped.
    void Release(SnowBoardPlayer& hero);
    /// Reports the triggers that he skipped on his way here from `from`, and stops him before anything solid.
    void DontGoThroughThings(SnowBoardPlayer& hero, Vec3 from);

private:
    void StopBefore(SnowBoardPlayer& hero, const RayHit& hit, Vec3 direction);

    bool holding = false;  // it made his body kinematic
};
