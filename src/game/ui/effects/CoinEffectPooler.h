#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/run/track/ObjectPooler.h"

/// The coin and jewel images of the coin flights. An image returns to the pool by being deactivated.
class CoinEffectPooler : public Carrowen::Tools::ObjectPooler {
public:
    enum class CoinType { BRONZE, SILVER, GOLD, JEWEL };

    static inline Ref<CoinEffectPooler> Instance;

    Ref<SceneObject> Parent;
    std::vector<Template> CoinPrefabs;  // by `CoinType`
    bool PoolCanExpand = true;

    void FillObjectPool() override;
    /// Null where the type has no template.
    SceneObject* AddOneObjectToThePool(int type);
    using ObjectPooler::GetPooledGameObject;
    SceneObject* GetPooledGameObject(int type) override;

    void OnCreate() override;

private:
    std::vector<std::vector<Ref<SceneObject>>> pooledCoinObjects;
};
