/*
 * Recomputes the pivot's position from its lean in each late frame.
 */
#include "game/player/effects/BoardLift.h"

#include "engine/scene/SceneObject.h"

void BoardLift::OnCreate() {
    Object().SmoothSteps();  // the lean changes in physics steps
}

void BoardLift::OnLateFrame() {
    const Quat lean = Object().LocalRotation();
    // Rolled a quarter turn, the right axis stands upright and the lift is 0.24 metres.
    const float sunk = std::abs((lean * kRight).y) * halfBase.x + std::abs((lean * kForward).y) * halfBase.y;
    const Vec3 swing = ProjectOnPlane(lean * kUp, kUp) * -balanceHeight;
    Object().SetLocalPosition(kUp * sunk + swing);
}
