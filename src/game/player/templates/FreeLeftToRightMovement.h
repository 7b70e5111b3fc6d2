#pragma once

#include "game/player/PlayableCharacter.h"

namespace Carrowen::Pathwright {

/// Slides along one axis while left or right is held.
class FreeLeftToRightMovement : public PlayableCharacter {
public:
    enum class PossibleMovementAxis { X, Y, Z };

    PossibleMovementAxis MovementAxis = PossibleMovementAxis::X;
    float MoveSpeed = 5;        // m/s
    float MovementInertia = 0;  // the seconds in which he picks up or loses most of that speed
    /// Keeps him 10 m inside the level's `DeathBounds`.
    bool ConstrainMovementToDeathBounds = true;

    void OnStart() override;
    void OnFrame() override;
    void LeftStart() override;
    void RightStart() override;
    void LeftEnd() override { movementLeft = 0; }
    void RightEnd() override { movementRight = 0; }
    virtual void LeftButtonPressed() { movementLeft = -1; }
    virtual void RightButtonPressed() { movementRight = 1; }

protected:
    virtual void MoveCharacter();
    /// -1 for left, 1 for right, else 0.
    float Movement() const { return movementLeft + movementRight; }
    Vec3 Constrained(Vec3 position) const;

private:
    int Axis() const { return static_cast<int>(MovementAxis); }

    float movementLeft = 0;
    float movementRight = 0;
    float currentMovement = 0;  // their smoothed sum
    float minBound = 0;
    float maxBound = 0;
};

}  // namespace Carrowen::Pathwright
