#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Carrowen::Tools {
class ObjectPooler;
class PoolableObject;
}  // namespace Carrowen::Tools

namespace Carrowen::Pathwright {

/// Places the objects of the pool on its own scene object, restored to their authored state.
class Spawner : public Component {
public:
    bool Spawning = true;
    bool OnlySpawnWhileGameInProgress = true;
    float InitialDelay = 0;  // seconds from its creation

    /// The placed object, or null when spawning is not allowed now or the pool has nothing.
    virtual SceneObject* Spawn(Vec3 spawnPosition, bool triggerObjectActivation);
    virtual void MakeNewScale(SceneObject& spawned) {}

    void OnCreate() override;

protected:
    bool WaitsForTheRun() const;
    /// Throws for an object that has none.
    Tools::PoolableObject& PoolableOf(const SceneObject& spawned) const;
    /// Tells the object and its children that it is in place.
    void CompleteSpawn(SceneObject& spawned) const;

    Ref<Tools::ObjectPooler> objectPooler;

private:
    float startTime = 0;
};

}  // namespace Carrowen::Pathwright
