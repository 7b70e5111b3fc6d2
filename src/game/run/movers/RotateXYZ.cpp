/*
 * Two spinners that scale their speed by the frame's time; the first holds still while it has a
 * volume that nothing has set off.
 */
#include "game/run/movers/RotateXYZ.h"

#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/run/triggers/EventTriggerComponent.h"

void RotateXYZ::OnCreate() {
    ResetableGameObject::OnCreate();
    getIEventPlay = Object().GetInChildren<EventTriggerComponent>();
    // ChangeRotate flips the live value, so respawning needs this copy to restore the first
    // direction.
    resetVec3 = rotationVec3;
}

void RotateXYZ::OnRespawn() {
    ResetableGameObject::OnRespawn();
    onTrigger = false;
    rotationVec3 = resetVec3;
}

void RotateXYZ::OnFrame() {
    if (getIEventPlay && !onTrigger) return;
    const Vec3 degrees = rotationVec3 * Time::Delta();
    // Multiplying from the left turns about the world's axes.
    space == Space::Self ? Object().Rotate(degrees) : Object().SetRotation(Euler(degrees) * Object().Rotation());
}

void SimpleRotator::OnFrame() {
    Object().SetRotation(AngleAxis(speed * Time::Delta(), kUp) * Object().Rotation());
}
