/*
 * Turns its object by adding shares of a phase to its Euler angles.
 */
#include "game/run/movers/RepetitiveRotateObject.h"

#include "engine/scene/SceneObject.h"

void RepetitiveRotateObject::OnRespawn() {
    RepetitiveObj::OnRespawn();
    // Must follow the base call, which clears it.
    onTrigger = true;
}

void RepetitiveRotateObject::Turn(Vec3 degrees) {
    Object().SetRotation(Euler(EulerAngles(Object().Rotation()) + degrees * FrameShare()));
}
