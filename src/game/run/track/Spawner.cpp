/*
 * Takes a free object from the pooler found on the same scene object, places it, switches it on
 * and restores its resettable parts, unless the run, the delay or the switch forbids it.
 */
#include "game/run/track/Spawner.h"

#include "engine/base/Time.h"
#include "game/run/flow/GameManager.h"
#include "game/run/runner/ReactivateOnSpawn.h"
#include "game/run/track/ObjectPooler.h"
#include "game/run/track/PoolableObject.h"
#include "game/run/track/ResetableGameObject.h"

namespace Carrowen::Pathwright {

void Spawner::OnCreate() {
    objectPooler = Object().Get<Tools::ObjectPooler>();
    startTime = Time::Now();
}

bool Spawner::WaitsForTheRun() const {
    return OnlySpawnWhileGameInProgress && GameManager::Instance().Status != GameManager::GameStatus::GameInProgress;
}

SceneObject* Spawner::Spawn(Vec3 spawnPosition, bool triggerObjectActivation) {
    if (WaitsForTheRun() || Time::Now() - startTime < InitialDelay || !Spawning) return nullptr;
    SceneObject* spawned = objectPooler->GetPooledGameObject();
    if (!spawned) return nullptr;
    // Called only for its check: an object without the component throws here, before it is moved
    // or shown.
    PoolableOf(*spawned);
    spawned->SetLocalPosition(spawnPosition);
    spawned->SetActive(true);
    Log::Filtered("Map", "========= MAP Spawn : " + spawned->name + " ===========");
    // Props may still be moved or hidden from their last use. They are restored after activation
    // because a prop that has not been created yet does not know its authored placement.
    ResetableGameObject::RespawnAll(*spawned);
    if (triggerObjectActivation) CompleteSpawn(*spawned);
    return spawned;
}

Tools::PoolableObject& Spawner::PoolableOf(const SceneObject& spawned) const {
    if (auto* poolable = spawned.Get<Tools::PoolableObject>()) return *poolable;
    throw std::runtime_error(Object().name + " is trying to spawn objects that don't have a PoolableObject component.");
}

void Spawner::CompleteSpawn(SceneObject& spawned) const {
    PoolableOf(spawned).TriggerOnSpawnComplete();
    // Only direct children are asked; parts deeper down are not reached.
    for (const SceneObject* child : spawned.Children()) {
        if (auto* part = child->Get<ReactivateOnSpawn>()) part->Reactivate();
    }
}

}  // namespace Carrowen::Pathwright
