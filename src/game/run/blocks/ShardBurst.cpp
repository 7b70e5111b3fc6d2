#include "game/run/blocks/ShardBurst.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

void ShardBurst::OnDisable() {
    if (Object().ActiveSelf() || !shards) return;
    shards->Object().SetPosition(Object().Position());
    shards->startColor = Object().Require<MeshRenderer>().materials.at(0)->Tint();
    shards->Emit(count);
}
