/*
 * Works in local positions, so both objects' parents must share one space.
 */
#include "game/ui/tutorial/TutorialCamera.h"

#include "engine/scene/SceneObject.h"

void TutorialCamera::OnLateFrame() {
    if (FollowTransform) ownTransform->SetLocalPosition(FollowTransform->LocalPosition() + offset);
}
