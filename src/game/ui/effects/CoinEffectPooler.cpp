/*
 * Keeps one growing list of images per type and treats an inactive image as free. A request
 * returns the first free one, or adds another if the pool may expand.
 */
#include "game/ui/effects/CoinEffectPooler.h"

#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"

void CoinEffectPooler::OnCreate() {
    Instance = this;
    // The lists are reached with `at`, so they must exist before the first image is added or
    // requested.
    pooledCoinObjects.resize(CoinPrefabs.size());
}

void CoinEffectPooler::FillObjectPool() {
    for (int type = 0; type < std::ssize(CoinPrefabs); ++type) AddOneObjectToThePool(type);
}

SceneObject* CoinEffectPooler::AddOneObjectToThePool(int type) {
    const Template& recipe = CoinPrefabs.at(type);
    if (!recipe) {
        Log::Warning(Format("The {0} ObjectPooler doesn't have any GameObjectToPool defined.", Object().name));
        return nullptr;
    }
    auto& pool = pooledCoinObjects.at(type);
    // Created inactive, which marks it as free.
    SceneObject& coin = recipe.Instantiate({.parent = Parent, .active = false});
    coin.name = Format("{0}-{1}", recipe.Name(), pool.size());
    pool.push_back(coin);
    return &coin;
}

SceneObject* CoinEffectPooler::GetPooledGameObject(int type) {
    for (const Ref<SceneObject>& coin : pooledCoinObjects.at(type)) {
        // The image is not reserved here: the caller must activate it before the next request, or
        // the same one is handed out again.
        if (!coin->ActiveSelf()) return coin;
    }
    return PoolCanExpand ? AddOneObjectToThePool(type) : nullptr;
}
