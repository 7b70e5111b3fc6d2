/*
 * Asks the level each frame whether the object's bounds, with the margin, are due for recycling;
 * it needs a PoolableObject on the same object.
 */
#include "game/run/runner/OutOfBoundsRecycle.h"

#include "game/run/flow/LevelManager.h"
#include "game/run/track/PoolableObject.h"

void Carrowen::Pathwright::OutOfBoundsRecycle::OnFrame() {
    auto& poolable = Object().Require<Tools::PoolableObject>();
    if (LevelManager::Instance().CheckRecycleCondition(poolable.GetBounds(), DestroyDistanceBehindBounds)) {
        poolable.Destroy();
    }
}
