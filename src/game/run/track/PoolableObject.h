#pragma once

#include "engine/base/Callback.h"
#include "game/core/physics/ObjectBounds.h"
#include "game/run/track/IResetable.h"

namespace Carrowen::Tools {

/// On everything that a spawner places. On a track segment it also reports the hero's entry.
class PoolableObject : public ObjectBounds, public Kestrow::IResetable {
public:
    float LifeTime = 0;  // seconds until it switches itself off; 0 is never
    Signal<> OnSpawnComplete;

    void TriggerOnSpawnComplete() { OnSpawnComplete(); }
    /// Gives the object back to its pool.
    void Destroy();

    void OnRespawn() override { isEnter = false; }
    void OnUnspawn() override {}
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool isEnter = false;
};

}  // namespace Carrowen::Tools
