#pragma once

#include "game/core/singleton/Singleton.h"

namespace Carrowen::Tools {

/// A singleton that outlives scene loads. The first one stays, and later ones remove themselves.
template <class T>
class PersistentSingleton : public SingletonBase<T> {
public:
    static T& Instance() {
        if (!PersistentSingleton::instance) PersistentSingleton::FindOrCreate();
        return *PersistentSingleton::instance;
    }

    void OnCreate() override {
        this->RegisterOrLeave();
        if (this->IsRegistered()) this->Object().KeepAcrossLoads();
    }
};

}  // namespace Carrowen::Tools
