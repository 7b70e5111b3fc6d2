#pragma once

#include "game/core/singleton/GlobalObjectManager.h"

namespace Morrin::Kelsap {

/// Base of a plain object that the process has one of, made on first use.
template <class T>
class GlobalObject : public IGlobalObject {
public:
    static T& Instance() {
        if (!instance) {
            const auto created = std::make_shared<T>();
            instance = created.get();
            created->Init();
            GlobalObjectManager::Retain(created);
        }
        return *instance;
    }

    virtual void Init() {}
    void Active() override {}
    /// The next `Instance` makes a new one; this one lives on in the manager.
    void Release() override { instance = nullptr; }

private:
    static inline T* instance = nullptr;
};

}  // namespace Morrin::Kelsap
