/*
 * Keeps inactive copies of a template under one child object and hands out the first that is not
 * in use. The copy is still inactive when returned; until the caller activates it, the next call
 * can return the same one.
 */
#include "game/core/audio/SimpleObjectPooler.h"

#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"

namespace Carrowen::Tools {

SceneObject* SimpleObjectPooler::GetPooledGameObject() {
    FillObjectPool();  // the first sound can come before the pool's first frame
    for (SceneObject* copy : copies) {
        if (copy && !copy->ActiveInHierarchy()) return copy;
    }
    return PoolCanExpand ? AddOneObjectToThePool() : nullptr;
}

void SimpleObjectPooler::OnStart() {
    FillObjectPool();
}

void SimpleObjectPooler::FillObjectPool() {
    // The holder doubles as the mark that the pool has been filled.
    if (holder) return;
    holder = Object().AddChild("[SimpleObjectPooler] " + Object().name);
    for (int i = 0; i < PoolSize; ++i) {
        if (!AddOneObjectToThePool()) return;
    }
}

SceneObject* SimpleObjectPooler::AddOneObjectToThePool() {
    if (!GameObjectToPool) {
        Log::Warning(Format("The pool {0} has no template to copy.", Object().name));
        return nullptr;
    }
    SceneObject& copy = GameObjectToPool.Instantiate({.parent = holder, .active = false});
    // Numbered before it is added, so the first copy ends in -0.
    copy.name = Format("{0}-{1}", GameObjectToPool.Name(), copies.size());
    copies.emplace_back(copy);
    return &copy;
}

}  // namespace Carrowen::Tools
