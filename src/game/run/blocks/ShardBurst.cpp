/*
 * Moves the shared particle system to the object that has just been hidden, tints it like that
 * object's first material and emits one burst.
 */
#include "game/run/blocks/ShardBurst.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/run/flow/LevelManager.h"

void ShardBurst::OnDisable() {
    // `ActiveSelf` stays true when only a parent is hidden, which is how a removed segment is told
    // apart.
    if (Object().ActiveSelf() || !shards) return;
    shards->Object().SetPosition(Object().Position());
    shards->startColor = Object().Require<MeshRenderer>().materials.at(0)->Tint();
    if (const SnowBoardPlayer* hero = LevelManager::Instance().CurrentPlayingCharacter()) {
        shards->wind = kForward * hero->Velocity().z;  // keeps them in front of the camera
    }
    shards->Emit(count);
}
