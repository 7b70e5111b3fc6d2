/*
 * Moves first and accelerates after, so a gain in speed shows from the next frame. Speed 5 on a
 * track at 20 makes 10 units a second.
 */
#include "game/run/runner/MovingObject.h"

#include "engine/base/Time.h"
#include "game/run/runner/TrackSpeed.h"

namespace Carrowen::Pathwright {

void MovingObject::Move() {
    Object().SetPosition(Object().Position() + Direction * (Speed / 10 * TrackSpeed() * Time::Delta()));
    Speed += Acceleration * Time::Delta();
}

void MovingObject::SetDirection(Vec3 newDirection) {
    if (DirectionCanBeChangedBySpawner) Direction = newDirection;
}

}  // namespace Carrowen::Pathwright
