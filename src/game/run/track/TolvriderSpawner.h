#pragma once

#include "game/run/track/Spawner.h"
#include "game/run/track/TolvriderMapAsset.h"

namespace Carrowen::Tools {
class MultipleObjectPooler;
}

namespace Kestrow {

/// Lays the track: one more segment whenever the camera passes the start of the last, harder ones with the distance,
/// a coin map at every rise, and the finish at the goal. Distances are the z of the head of the track.
class TolvriderSpawner : public Carrowen::Pathwright::Spawner {
public:
    float MinimumZGap = 0;
    float MaximumZGap = 5;
    bool hasGapYPosition = false;  // each segment lies a random whole step above the last
    float MinGapY = 0;
    float MaxGapY = 0;
    float DistanceToChangeEasyLevel = 300;
    float DistanceToChangeNormalLevel = 500;
    float DistanceToChangeHardLevel = 1000;
    float DistanceToChangeHardcoreLevel = 1500;
    // The selected chapter replaces these two.
    float DistanceToEnd = 3000;
    bool isInfinityMode = false;

    SceneObject* LastSpawnedTransform() const { return lastSpawnedTransform; }
    void SetLastSpawnedTransform(SceneObject& segment);
    Pool::TolvMapDifficulty CurrentDifficulty() const;

    void CheckSpawn();
    void CheckDifficulty();
    using Spawner::Spawn;
    /// The placed segment, or null.
    SceneObject* Spawn(Vec3 position);
    /// For `HARDCORE`, the finish map.
    void SpawnCoinMap(Pool::TolvMapDifficulty difficulty);
    /// Places a track in the air ahead of the hero, who has just taken off, unless every one is still in use.
    void SpawnFlyFeverMap();
    static void RemoveLastMapFlyItem(const SceneObject& segment);
    static float GetRandomFloor(float min, float max);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Vec3 NextPosition() const;
    Pool::TolvMapDifficulty DifficultyAt(float z) const;

    Ref<SceneObject> lastSpawnedTransform;
    Ref<Carrowen::Tools::MultipleObjectPooler> TolvPooler;
    bool isGameEnd = false;  // the finish has been laid
};

}  // namespace Kestrow
