#include "game/player/effects/BoardLift.h"

#include "engine/scene/SceneObject.h"

void BoardLift::OnLateFrame() {
    const Quat lean = Object().LocalRotation();
    const float sunk = std::abs((lean * kRight).y) * halfBase.x + std::abs((lean * kForward).y) * halfBase.y;
    Object().SetLocalPosition(kUp * sunk);
}
