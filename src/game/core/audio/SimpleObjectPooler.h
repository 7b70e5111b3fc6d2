#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Carrowen::Tools {

/// Lends out copies of one template. A copy is back in the pool as soon as it is inactive.
class SimpleObjectPooler : public Component {
public:
    Template GameObjectToPool;
    int PoolSize = 20;
    bool PoolCanExpand = true;

    /// An inactive copy; null when all are in use and the pool may not grow.
    SceneObject* GetPooledGameObject();

    void OnStart() override;

private:
    void FillObjectPool();
    SceneObject* AddOneObjectToThePool();

    Ref<SceneObject> holder;
    std::vector<Ref<SceneObject>> copies;
};

}  // namespace Carrowen::Tools
