#pragma once

#include "engine/base/Time.h"
#include "game/core/singleton/Singleton.h"

namespace Carrowen::Tools {

/// A singleton that outlives scene loads until a newer one comes, which then removes it.
template <class T>
class PersistentHumbleSingleton : public SingletonBase<T> {
public:
    float InitializationTime = 0;  // game time of its creation

    static T& Instance() {
        if (!PersistentHumbleSingleton::instance) PersistentHumbleSingleton::FindOrCreate();
        return *PersistentHumbleSingleton::instance;
    }

    void OnCreate() override {
        InitializationTime = Time::Now();
        this->Object().KeepAcrossLoads();
        for (T* other : Scene::Active().FindAll<T>()) {
            if (other->InitializationTime < InitializationTime) other->Object().Destroy();
        }
        if (!this->instance) this->instance = static_cast<T*>(this);
    }
};

}  // namespace Carrowen::Tools
