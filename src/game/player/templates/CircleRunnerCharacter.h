#pragma once

#include "game/player/templates/FreeLeftToRightMovement.h"

namespace Kestrow {

/// Runs round the inside of a circle in the x-y plane while left or right is held.
class CircleRunnerCharacter : public Carrowen::Pathwright::FreeLeftToRightMovement {
public:
    Vec3 centerPosition = kZero;
    float distanceFromCenter = 2;
    float rotateSpeed = 1;  // radians a second, clockwise for right
    float angle = 0;        // radians, clockwise from the top

protected:
    void MoveCharacter() override;
};

}  // namespace Kestrow
