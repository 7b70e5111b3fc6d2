#pragma once

#include "game/core/events/ListenerList.h"
#include "game/core/singleton/Singleton.h"
#include "game/core/timing/IFixedUpdateByManager.h"

namespace Kestrow::Manager {

/// Calls its clients once a physics step, while their objects are active. It ends with its scene.
class FixedUpdateManager : public Singleton<FixedUpdateManager> {
public:
    /// A component that is no `IFixedUpdateByManager` is ignored.
    void Add(Component& component);
    void Remove(Component& component);

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    ListenerList<Component> clients;
};

}  // namespace Kestrow::Manager

using Kestrow::Manager::FixedUpdateManager;
