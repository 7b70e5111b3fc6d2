#pragma once

#include "game/run/track/Spawner.h"

namespace Carrowen::Pathwright {

/// Keeps placing objects side by side along its own x axis as they move away, with random gaps.
class DistanceSpawner : public Spawner {
public:
    enum class GapOrigins { Spawner, LastSpawnedObject };

    GapOrigins GapOrigin = GapOrigins::Spawner;
    Vec3 MinimumGap = kOne;
    Vec3 MaximumGap = kOne;
    float MinimumYClamp = 0;
    float MaximumYClamp = 0;
    float MinimumZClamp = 0;
    float MaximumZClamp = 0;
    bool SpawnRotatedToDirection = true;

    void CheckSpawn();
    virtual void DistanceSpawn(Vec3 spawnPosition);
    Vec3 ClampedPosition(Vec3 vectorToClamp) const { return ClampedPositionRelative(vectorToClamp, kZero); }
    Vec3 ClampedPositionRelative(Vec3 vectorToClamp, Vec3 clampOrigin) const;

    void OnFrame() override { CheckSpawn(); }

protected:
    Ref<SceneObject> lastSpawnedTransform;
    float nextSpawnDistance = 0;  // how far the last object must move before the next is placed

private:
    void PlaceBeside(SceneObject& spawned, const SceneObject& last) const;
};

}  // namespace Carrowen::Pathwright
