/*
 * Adds the held direction to an angle every frame and works out position and rotation from that
 * angle alone.
 */
#include "game/player/templates/CircleRunnerCharacter.h"

#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"

void Kestrow::CircleRunnerCharacter::MoveCharacter() {
    angle += Movement() * rotateSpeed * Time::Delta();
    const Vec3 position = Constrained(centerPosition + Vec3(std::sin(angle), std::cos(angle), 0) * distanceFromCenter);
    Object().SetPosition(position);
    // His up axis points at the centre, so at angle 0, the top of the circle, he is upside down.
    Object().SetRotation(LookRotation(kForward, centerPosition - position));
}
