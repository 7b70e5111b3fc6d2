#include "game/run/runner/MovingObject.h"

#include "engine/base/Time.h"
#include "game/run/flow/LevelManager.h"

namespace Carrowen::Pathwright {

void MovingObject::Move() {
    const float trackSpeed = LevelManager::IsExist() ? LevelManager::Instance().Speed : 1;
    Object().SetPosition(Object().Position() + Direction * (Speed / 10 * trackSpeed * Time::Delta()));
    Speed += Acceleration * Time::Delta();
}

void MovingObject::SetDirection(Vec3 newDirection) {
    if (DirectionCanBeChangedBySpawner) Direction = newDirection;
}

}  // namespace Carrowen::Pathwright
