/*
 * Runs its countdown only while the body is not kinematic, so a part still held in place keeps its
 * full time.
 */
#include "game/run/hazards/ShortLived.h"

#include "engine/base/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/core/audio/SoundManager.h"

void ShortLived::OnStart() {
    if (sound) SoundManager::Instance().PlaySoundOneTime(sound);
}

void ShortLived::OnFrame() {
    if (!Object().Require<RigidBody>().IsKinematic()) seconds -= Time::Delta();
    // End works on a kinematic body too, since this test does not depend on the countdown.
    if (seconds > 0) return;
    Object().SetActive(false);
    if (isShot) Object().Destroy();
}
