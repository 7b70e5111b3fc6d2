/*
 * Builds inactive track segments up front, pooled by difficulty, and hands out one per request by
 * the chosen pooling method. Names tie it together: an instance bears its entry's name, and the
 * searches for a free twin, for the entry to build from and for repeats all compare names. A
 * segment is free while it is inactive in the hierarchy, so a caller must activate what it gets,
 * or the same one may be handed out again. MapPrefabList is working state that SetMapPrefabList
 * refills for the difficulty at hand.
 */
#include "game/run/track/MultipleObjectPooler.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/math/Random.h"
#include "game/core/math/CwLists.h"
#include "game/data/GameDataManager.h"
#include "game/run/theme/ThemeManager.h"

namespace Carrowen::Tools {
namespace {

using namespace Kestrow::Pool;

template <class Test>
SceneObject* FirstOf(const MultipleObjectPooler::Instances& list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    return found == list.end() ? nullptr : found->Get();
}

// Starts inactive, which is what marks an instance as free, and takes the given name because later
// lookups match on it.
SceneObject& InstantiateFree(const Template& recipe, SceneObject* holder, std::string name) {
    SceneObject& instance = recipe.Instantiate({.parent = holder, .active = false});
    instance.name = std::move(name);
    return instance;
}

SceneObject& AddPart(SceneObject& segment, const Template& part, Vec3 position = kZero) {
    SceneObject& instance = part.Instantiate({.parent = &segment});
    instance.SetLocalPosition(position);
    return instance;
}

}  // namespace

void MultipleObjectPooler::OnCreate() {
    ObjectPooler::OnCreate();
    SpawnCount = 0;
    CreatMapPools();
    CreateFlyFeverMaps();
    CreateCoinMaps();
}

// Building

void MultipleObjectPooler::CreatMapPools() {
    levelMapList.clear();
    for (const Difficulty difficulty : kTrackDifficulties) CreateLevelPool(difficulty);
    poolDifficulty = Difficulty::SUPER_EASY;
}

void MultipleObjectPooler::SetMapPrefabList(Difficulty difficulty) {
    MapPrefabList = mapAsset.MapList(difficulty);
}

void MultipleObjectPooler::CreateLevelPool(Difficulty difficulty) {
    SetMapPrefabList(difficulty);
    // A difficulty without entries gets no pool at all, and ChangeDifficulty then stays on the
    // pool it had.
    if (MapPrefabList.empty()) return;
    waitingPool = Scene::Active().Add(Format("[TolvriderMapPooler] {0}", NameOf(difficulty)));
    LevelPool& pool = levelMapList[difficulty];
    // Deals the entries out in rounds: with A pooled twice and B once, the order is A, B, A. The
    // other methods keep copies together, as A, A, B.
    if (PoolingMethod == PoolingMethods::OriginalOrder) {
        const int passes = std::ranges::max(MapPrefabList, {}, &Entry::poolSize).poolSize;
        for (int pass = 0; pass < passes; ++pass) {
            for (const Entry& entry : MapPrefabList) {
                if (pass < entry.poolSize) AddOneObjectToThePool(*waitingPool, entry, pool.instances);
            }
        }
    } else {
        for (const Entry& entry : MapPrefabList) {
            for (int i = 0; i < entry.poolSize; ++i) AddOneObjectToThePool(*waitingPool, entry, pool.instances);
        }
    }
    // Pools may grow during the run. This keeps the authored length, so that walking them in order
    // wraps before the extra copies.
    pool.originalCount = pool.instances.size();
}

void MultipleObjectPooler::CreateFlyFeverMaps() {
    SceneObject& holder = Scene::Active().Add("[FlyFeverMapPooler] Fever Maps");
    for (const TolvFlyFeverMap& entry : mapAsset.FlyFeverMapList) {
        const auto length = static_cast<float>(entry.MapSize * Kestrow::Pool::kMapSizeUnit);
        pooledFlyFeverMap.push_back({InstantiateFree(entry.FlyMapPrefab, &holder, entry.name()), length});
    }
}

void MultipleObjectPooler::CreateCoinMaps() {
    SceneObject& holder = Scene::Active().Add("[CoinMapPooler] Coin Maps");
    for (const Difficulty difficulty : kTrackDifficulties) {
        const Entry& entry = mapAsset.CoinMap(difficulty);
        // A difficulty without a coin rail gets no key in the map, rather than an empty instance.
        if (entry.RailPrefab) pooledCoinMap[difficulty] = AddOneObjectToRef(holder, entry);
    }
    SceneObject& finishHolder = Scene::Active().Add("[FinishMap]");
    if (mapAsset.HardCoreCoinMap.RailPrefab) FinishhMap = AddOneObjectToRef(finishHolder, mapAsset.HardCoreCoinMap);
}

// Uses the map asset's own first rail or, failing that, the rail of the first entry pooled,
// without its obstacles. It is kept outside the pools, so their searches don't find it.
void MultipleObjectPooler::CreateFirstMap(const Entry& entry) {
    firstMap = InstantiateFree(mapAsset.FirstRailMap ? mapAsset.FirstRailMap : entry.RailPrefab, nullptr, "First Map");
    Decorate(*firstMap);
}

SceneObject& MultipleObjectPooler::AddOneObjectToThePool(SceneObject& holder, const Entry& entry, Instances& list) {
    // The count is still zero only for the first segment, so the first map is made once, ahead of
    // it.
    if (InstantiateCount == 0) CreateFirstMap(entry);
    SceneObject& segment = AddOneObjectToRef(holder, entry);
    if (entry.ObstaclesPrefab && penquinTest && !penguinPrefabs.empty() && !Kestrow::GameDataManager::IsExist()) {
        AddPart(segment, Random::Pick(penguinPrefabs), {0, 0.5f, 10}).SetLocalRotation(kNoRotation);
    }
    list.push_back(segment);
    ++InstantiateCount;
    return segment;
}

// Neither counts the segment nor lists it in a pool, which lets the coin and finish maps be built
// the same way without being drawn as ordinary track.
SceneObject& MultipleObjectPooler::AddOneObjectToRef(SceneObject& holder, const Entry& entry) {
    SceneObject& segment = InstantiateFree(entry.RailPrefab, &holder, entry.name());
    if (entry.ObstaclesPrefab) AddPart(segment, entry.ObstaclesPrefab);
    Decorate(segment);
    return segment;
}

void MultipleObjectPooler::Decorate(SceneObject& segment) {
    // A size without a matching decoration yields an empty template, and the segment simply stays
    // bare.
    if (const Template decoration = GetBackgroundGameObject(MapSizeOf(segment))) {
        AddPart(segment, decoration).name = "Deco";
    }
}

Template MultipleObjectPooler::GetBackgroundGameObject(int size) {
    ThemeAsset& theme = ThemeManager::Instance().theme;
    const bool hard = currentDifficulty == Difficulty::HARD || currentDifficulty == Difficulty::HARDCORE;
    auto& decorations = hard                                      ? theme.HardDecoPrefabList
                        : currentDifficulty == Difficulty::NORMAL ? theme.NormalDecoPrefabList
                                                                  : theme.EasyDecoPrefabList;
    // Shuffling and then taking the first fit is a random pick among those of the exact size. It
    // reorders the theme's own list, so nothing may rely on that list's order.
    CwLists::Shuffle(decorations);
    const auto fitting = std::ranges::find(decorations, size, &TolvDecoObject::MapSize);
    if (fitting != decorations.end()) return fitting->DecoPrefab;
    Log::Info(Format("There is no DECO prefab that fits the size of '{0}' in thema asset file.", size));
    return {};
}

// Choosing

void MultipleObjectPooler::ChangeDifficulty(Difficulty difficulty) {
    currentDifficulty = difficulty;
    if (difficulty == Difficulty::INFINITY_AFTER_HARDCORE) {
        // The old union has to go first. Otherwise a second call would gather it along with the
        // single pools and list every segment twice.
        levelMapList.erase(difficulty);
        LevelPool all;
        for (const auto& [level, pool] : levelMapList) {
            // The union refers to the same segments and clones none, so one in use through its own
            // pool isn't free here either.
            all.instances.insert(all.instances.end(), pool.instances.begin(), pool.instances.end());
            all.originalCount += pool.originalCount;
        }
        levelMapList[difficulty] = std::move(all);
    }
    // Without a pool for the new difficulty, segments keep coming from the previous one, though
    // currentDifficulty has already moved on.
    if (levelMapList.contains(difficulty)) poolDifficulty = difficulty;
}

SceneObject* MultipleObjectPooler::GetPooledGameObject() {
    // The first request after creation gets the first map, whatever the pooling method.
    if (SpawnCount++ == 0) return firstMap;
    SceneObject* segment = nullptr;
    switch (PoolingMethod) {
        case PoolingMethods::OriginalOrder:
        case PoolingMethods::OriginalOrderSequential: segment = GetPooledGameObjectOriginalOrder(); break;
        case PoolingMethods::RandomBetweenObjects: segment = GetPooledGameObjectRandomBetweenObjects(); break;
        case PoolingMethods::RandomPoolSizeBased: segment = GetPooledGameObjectPoolSizeBased(); break;
    }
    // After a failed request the name is empty, so the next pick has no former segment to avoid.
    lastPooledObjectName = segment ? segment->name : "";
    return segment;
}

SceneObject* MultipleObjectPooler::GetPooledGameObjectOriginalOrder() {
    // The index carries over when the difficulty changes: 7, reached in a pool of ten, starts
    // again at 0 in a pool of six.
    if (currentIndex >= levelMapList[poolDifficulty].originalCount) currentIndex = 0;
    SceneObject* candidate = CurrentPool().at(currentIndex++);
    if (!candidate->ActiveInHierarchy()) return candidate;
    // When the segment whose turn it is lies on the track, a free twin takes its place; only
    // without one is another built from the entry.
    if (SceneObject* twin = FindInactiveObject(candidate->name, CurrentPool())) return twin;
    const Entry* entry = GetPoolObject(candidate);
    return entry ? &AddOneObjectToThePool(*waitingPool, *entry, CurrentPool()) : nullptr;
}

SceneObject* MultipleObjectPooler::GetPooledGameObjectPoolSizeBased() {
    std::vector<SceneObject*> free, unseen;
    for (SceneObject* segment : CurrentPool()) {
        // Skips every copy of the segment handed out last, so the same name doesn't come twice
        // running, even if that leaves nothing to return.
        if (segment->ActiveInHierarchy() || segment->name == lastPooledObjectName) continue;
        free.push_back(segment);
        if (!alreadySpawnCheckDic.contains(segment->name)) unseen.push_back(segment);
    }
    if (unseen.empty()) Log::Info("Not Enough ready map");
    if (free.empty()) return nullptr;
    // Names not yet used go first: with A, B and C free and A and B used, C is certain. Once all
    // the free ones have been used, any of them may come.
    SceneObject* segment = Random::Pick(unseen.empty() ? free : unseen);
    // Remembers the name rather than the instance, so its twins count as used too.
    alreadySpawnCheckDic.insert(segment->name);
    return segment;
}

SceneObject* MultipleObjectPooler::GetPooledGameObjectRandomBetweenObjects() {
    SetMapPrefabList(currentDifficulty);
    if (MapPrefabList.empty()) return FindAnyInactiveObject(CurrentPool());
    const Entry* entry = &Random::Pick(MapPrefabList);
    // The limit on redraws ends the loop when the list holds a single name; the repeat is then
    // accepted.
    for (size_t redraws = 0; entry->name() == lastPooledObjectName && redraws < CurrentPool().size(); ++redraws) {
        entry = &Random::Pick(MapPrefabList);
    }
    if (SceneObject* free = FindInactiveObject(entry->name(), CurrentPool())) return free;
    return &AddOneObjectToThePool(*waitingPool, *entry, CurrentPool());
}

// Prefers a free segment of that name, else clones one already pooled, even if it is in use. A
// name that the pool doesn't hold gives null.
SceneObject* MultipleObjectPooler::GetPooledGameObjectOfType(std::string_view name) {
    if (SceneObject* free = FindInactiveObject(name, CurrentPool())) return free;
    const SceneObject* original = FindObject(name, CurrentPool());
    if (!original) return nullptr;
    SceneObject& copy = original->Copy(original->Parent());
    copy.name = name;
    // The source may be active, so the clone is switched off to count as free like any other.
    copy.SetActive(false);
    CurrentPool().push_back(copy);
    return &copy;
}

SceneObject* MultipleObjectPooler::GetFlyFeverMap(float z) {
    CwLists::Shuffle(pooledFlyFeverMap);
    // One that lies under him, or ahead, would be pulled away and have its coins back.
    const auto free = std::ranges::find_if(pooledFlyFeverMap, [z](const FlightMap& map) {
        // Free when switched off or wholly behind him: a map at 100 with a length of 60 can be
        // used again once z reaches 160.
        return !map.instance->ActiveSelf() || map.instance->Position().z + map.length <= z;
    });
    return free == pooledFlyFeverMap.end() ? nullptr : free->instance.Get();
}

// The pointer leads into MapPrefabList and holds only until the next SetMapPrefabList, so use it
// at once and don't store it.
const MultipleObjectPooler::Entry* MultipleObjectPooler::GetPoolObject(const SceneObject* instance) {
    SetMapPrefabList(currentDifficulty);
    if (!instance) return nullptr;
    const auto found = std::ranges::find(MapPrefabList, instance->name, &Entry::name);
    return found == MapPrefabList.end() ? nullptr : &*found;
}

SceneObject* MultipleObjectPooler::FindInactiveObject(std::string_view name, const Instances& list) {
    return FirstOf(list, [&](const auto& segment) { return segment->name == name && !segment->ActiveInHierarchy(); });
}

SceneObject* MultipleObjectPooler::FindAnyInactiveObject(const Instances& list) {
    return FirstOf(list, [](const auto& segment) { return !segment->ActiveInHierarchy(); });
}

// Accepts segments in use as well, which is enough when one is only needed as a source to copy.
SceneObject* MultipleObjectPooler::FindObject(std::string_view name, const Instances& list) {
    return FirstOf(list, [&](const auto& segment) { return segment->name == name; });
}

}  // namespace Carrowen::Tools
