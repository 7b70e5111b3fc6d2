/*
 * Measures the segment and gathers its props once at creation, then compares z positions on each
 * physics step and switches the segment off when the main camera is far enough past it.
 */
#include "game/run/track/OutOfCameraRecycle.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/RefsBelow.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/run/flow/LevelManager.h"
#include "game/run/track/ResetableGameObject.h"

namespace Kestrow {

void OutOfCameraRecycle::OnCreate() {
    length = Object().Require<BoxCollider>().WorldBounds().Size().z;
    elements = RefsBelow<ResetableGameObject>(Object(), Inactive::Include);
}

void OutOfCameraRecycle::OnPhysicsStep() {
    const Camera* camera = Camera::Main();
    // With a length of 60 and the default 50, a segment at z 300 stays until the camera is beyond
    // z 470.
    if (!camera || camera->Object().Position().z <= DestroyBehindBoundsZ + Object().Position().z + 2 * length) return;
    // A revive takes the hero back down the track.
    const SnowBoardPlayer* hero = LevelManager::Instance().CurrentPlayingCharacter();
    if (!hero || hero->isDead) return;
    Object().SetActive(false);
    for (const auto& prop : elements) {
        if (prop) prop->OnUnspawn();
    }
}

}  // namespace Kestrow
