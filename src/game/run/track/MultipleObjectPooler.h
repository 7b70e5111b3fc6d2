#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/run/track/ObjectPooler.h"
#include "game/run/track/TolvriderMapAsset.h"

namespace Carrowen::Tools {

/// How the next segment is chosen.
enum class PoolingMethods {
    OriginalOrder,            // the entries take turns
    OriginalOrderSequential,  // every instance of an entry, then the next entry
    RandomBetweenObjects,     // any entry, growing the pool where it has no free instance
    RandomPoolSizeBased,      // any free instance, kinds not seen yet first
};

/// Builds every segment of a chapter when the scene starts, and hands them out by difficulty.
class MultipleObjectPooler : public ObjectPooler {
public:
    using Difficulty = Kestrow::Pool::TolvMapDifficulty;
    using Entry = Kestrow::Pool::TolvMapObject;
    using Instances = std::vector<Ref<SceneObject>>;

    Kestrow::Pool::TolvriderMapAsset mapAsset;
    PoolingMethods PoolingMethod = PoolingMethods::RandomPoolSizeBased;
    /// On the stand-alone data, puts one of `penguinPrefabs` on every segment.
    bool penquinTest = true;
    std::vector<Template> penguinPrefabs;

    Ref<SceneObject> FinishhMap;
    int SpawnCount = 0;        // requests answered
    int InstantiateCount = 0;  // instances made for the difficulties' pools

    using ObjectPooler::GetPooledGameObject;
    /// The first answer is the first map.
    SceneObject* GetPooledGameObject() override;
    /// A free instance of that name, copying one if need be.
    SceneObject* GetPooledGameObjectOfType(std::string_view name);
    /// One of the tracks in the air that is free at `z`: never laid, or ending before it. Null when none is.
    SceneObject* GetFlyFeverMap(float z);
    const std::map<Difficulty, Ref<SceneObject>>& CoinMapPool() const { return pooledCoinMap; }

    Difficulty CurrentDifficulty() const { return currentDifficulty; }
    /// A difficulty without segments keeps the pool of the one before.
    void ChangeDifficulty(Difficulty difficulty);

    /// The present difficulty's entry that the instance was made from, or null.
    const Entry* GetPoolObject(const SceneObject* instance);
    /// One of the theme's decorations for a segment of that size; empty when none fits.
    Template GetBackgroundGameObject(int size);

    static SceneObject* FindInactiveObject(std::string_view name, const Instances& list);
    static SceneObject* FindAnyInactiveObject(const Instances& list);
    static SceneObject* FindObject(std::string_view name, const Instances& list);

    void OnCreate() override;

protected:
    virtual void SetMapPrefabList(Difficulty difficulty);

    std::vector<Entry> MapPrefabList;

private:
    struct LevelPool {
        Instances instances;
        size_t originalCount = 0;  // those made at the start, over which the order rules cycle
    };
    struct FlightMap {
        Ref<SceneObject> instance;
        float length = 0;  // metres
    };

    void CreatMapPools();
    void CreateLevelPool(Difficulty difficulty);
    void CreateFlyFeverMaps();
    void CreateCoinMaps();
    void CreateFirstMap(const Entry& entry);
    SceneObject& AddOneObjectToThePool(SceneObject& holder, const Entry& entry, Instances& list);
    SceneObject& AddOneObjectToRef(SceneObject& holder, const Entry& entry);
    void Decorate(SceneObject& segment);

    Instances& CurrentPool() { return levelMapList[poolDifficulty].instances; }
    SceneObject* GetPooledGameObjectOriginalOrder();
    SceneObject* GetPooledGameObjectPoolSizeBased();
    SceneObject* GetPooledGameObjectRandomBetweenObjects();

    Difficulty currentDifficulty = Difficulty::SUPER_EASY;
    Difficulty poolDifficulty = Difficulty::SUPER_EASY;  // whose pool is in use
    std::map<Difficulty, LevelPool> levelMapList;
    Ref<SceneObject> waitingPool;  // holds instances that are made later
    Ref<SceneObject> firstMap;
    std::vector<FlightMap> pooledFlyFeverMap;
    std::map<Difficulty, Ref<SceneObject>> pooledCoinMap;
    std::string lastPooledObjectName;
    size_t currentIndex = 0;
    std::set<std::string> alreadySpawnCheckDic;
};

class TolvObjectPooler : public MultipleObjectPooler {};

}  // namespace Carrowen::Tools
