#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// The running components that override one of the per-frame hooks, in the order in which they were enabled.
class HookList {
public:
    HookList(int slot, void (Component::*hook)()) : slot(slot), hook(hook) {}

    void Add(Component& component);
    void Remove(Component& component);
    void Run();

private:
    int slot;  // which of a component's `listPlaces` is this list's
    void (Component::*hook)();
    std::vector<Component*> entries;  // null where one has left
};
