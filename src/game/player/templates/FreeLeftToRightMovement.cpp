/*
 * Turns left and right presses into a smoothed movement along one chosen axis. OnStart fixes the
 * bounds once, the button methods set the direction, and OnFrame moves him before the base class
 * runs its frame.
 */
#include "game/player/templates/FreeLeftToRightMovement.h"

#include "engine/base/Time.h"
#include "game/run/flow/LevelManager.h"

namespace Carrowen::Pathwright {

void FreeLeftToRightMovement::OnStart() {
    constexpr float kBoundsSecurity = 10;  // metres
    const LevelManager& level = LevelManager::Instance();
    const Vec3 origin = level.Object().Position();
    // With the origin at 0 and death bounds from -50 to 50, he may move from -40 to 40.
    minBound = (origin + level.DeathBounds.Min())[Axis()] + kBoundsSecurity;
    maxBound = (origin + level.DeathBounds.Max())[Axis()] - kBoundsSecurity;
}

void FreeLeftToRightMovement::OnFrame() {
    MoveCharacter();
    PlayableCharacter::OnFrame();
}

void FreeLeftToRightMovement::LeftStart() {
    // The other direction is released too, or -1 and 1 would add up to a standstill while both are
    // held.
    LeftButtonPressed();
    RightEnd();
}

void FreeLeftToRightMovement::RightStart() {
    RightButtonPressed();
    LeftEnd();
}

void FreeLeftToRightMovement::MoveCharacter() {
    // With an inertia of 0.5 s, a frame of 0.1 s closes a fifth of the gap; zero inertia takes the
    // new value at once and avoids the division.
    currentMovement = Lerp(currentMovement, Movement(), MovementInertia > 0 ? Time::Delta() / MovementInertia : 1);
    Vec3 position = Object().Position();
    position[Axis()] += currentMovement * MoveSpeed * Clamp01(Time::Delta());
    Object().SetPosition(Constrained(position));
}

Vec3 FreeLeftToRightMovement::Constrained(Vec3 position) const {
    if (ConstrainMovementToDeathBounds) position[Axis()] = glm::clamp(position[Axis()], minBound, maxBound);
    return position;
}

}  // namespace Carrowen::Pathwright
