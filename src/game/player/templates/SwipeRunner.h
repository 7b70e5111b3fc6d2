#pragma once

#include "engine/scene/Template.h"
#include "game/player/PlayableCharacter.h"

namespace Carrowen::Pathwright {

/// Runs along x and changes between lanes along z. A drag nudges him by a metre, whatever his lane.
class SwipeRunner : public PlayableCharacter {
public:
    float LaneWidth = 3;
    int NumberOfLanes = 3;
    float ChangingLaneSpeed = 3;   // the seconds that a move takes
    Template Explosion;            // optional
    float mouseXMinDeltaX = 0.1f;  // screen units

    void OnCreate() override;
    void OnFrame() override;
    void Die() override;
    void LeftStart() override { ChangeLane(-1); }
    void RightStart() override { ChangeLane(1); }
    void MainActionStart() override;
    void MainActionOngoing() override;

private:
    void ChangeLane(int toTheRight);
    Routine MoveBy(Vec3 offset);
    /// The same, with the turn shown by the animator of the child "Model".
    Routine SwipeMove(float toTheRight);

    int currentLane = 0;  // from 1 at the left
    bool isMoving = false;
    Vec2 currentMousePosition{0, 0};
};

}  // namespace Carrowen::Pathwright
