#pragma once

#include "engine/scene/Scene.h"

namespace Carrowen::Tools {

/// What the kinds of singleton share: one registered `T`, which counts as none once it is destroyed.
template <class T>
class SingletonBase : public Component {
public:
    /// Never finds or creates one.
    static bool IsExist() { return instance.Get() != nullptr; }
    /// The registered instance or null; never finds or creates one.
    static T* Existing() { return instance; }

protected:
    static void FindOrCreate() {
        instance = Scene::Active().FindFirst<T>();
        if constexpr (std::is_default_constructible_v<T>) {
            if (!instance) instance = Scene::Active().Add("New Object").Add<T>();
        }
    }

    /// Registers this one, or removes its whole object at the end of the frame if another is registered.
    void RegisterOrLeave() {
        if (!instance) instance = static_cast<T*>(this);
        if (!IsRegistered()) Object().Destroy();
    }

    /// False for a duplicate, which is on its way out.
    bool IsRegistered() const { return instance.Get() == this; }

    static inline Ref<T> instance;
};

/// Base of a manager that a scene has one of: `class Shop : public Singleton<Shop>`. An override of `OnCreate` calls
/// this one first. A manager that must outlive scene loads asks for that itself.
template <class T>
class Singleton : public SingletonBase<T> {
public:
    /// The registered instance, else the first active one in the scene, else one on a new object.
    static T& Instance() {
        try {
            if (!Singleton::instance) Singleton::FindOrCreate();
        } catch (const std::exception& error) {  // a missing asset is no `std::exception`: it still ends the game
            Log::Error(error.what());
        }
        return *Singleton::instance;
    }

    void OnCreate() override { this->RegisterOrLeave(); }
};

}  // namespace Carrowen::Tools

using Carrowen::Tools::Singleton;
