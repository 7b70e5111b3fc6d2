/*
 * Passes each physics step on to the listed components, so that they need no step callback of
 * their own.
 */
#include "game/core/timing/FixedUpdateManager.h"

namespace Kestrow::Manager {

void FixedUpdateManager::Add(Component& component) {
    // Keeps other types out of the list; the reference cast in `OnPhysicsStep` would throw on one.
    if (dynamic_cast<IFixedUpdateByManager*>(&component)) clients.Add(component);
}

void FixedUpdateManager::Remove(Component& component) {
    clients.Remove(component);
}

void FixedUpdateManager::OnCreate() {
    Singleton::OnCreate();
    Object().name = "UpdateManager";
}

void FixedUpdateManager::OnPhysicsStep() {
    clients.FirstToLast([](Component& client) {
        if (client.Object().ActiveInHierarchy()) dynamic_cast<IFixedUpdateByManager&>(client).FixedUpdateByManager();
    });
}

}  // namespace Kestrow::Manager
