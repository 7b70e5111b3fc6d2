#pragma once

#include "engine/scene/Component.h"

namespace Carrowen::Tools {

/// The base of the pools that spawners take their objects from. An object is free while it is inactive.
class ObjectPooler : public Component {
public:
    /// The pool that was created last.
    static inline Ref<ObjectPooler> Instance;

    virtual void FillObjectPool() {}
    /// The next object, still inactive, or null.
    virtual SceneObject* GetPooledGameObject() { return nullptr; }
    virtual SceneObject* GetPooledGameObject(int type) { return nullptr; }

    void OnCreate() override { Instance = this; }
    void OnStart() override { FillObjectPool(); }
};

}  // namespace Carrowen::Tools
