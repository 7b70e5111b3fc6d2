/*
 * Runs one hook on the listed components; leaving only blanks an entry, so hooks can disable
 * components during a run.
 */
#include "engine/scene/HookList.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

void HookList::Add(Component& component) {
    component.listPlaces[slot] = static_cast<int>(entries.size());
    entries.push_back(&component);
}

void HookList::Remove(Component& component) {
    entries[component.listPlaces[slot]] = nullptr;
}

void HookList::Run() {
    std::erase(entries, nullptr);
    // Components added by a hook wait for the next run.
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) entries[i]->listPlaces[slot] = static_cast<int>(i);
    for (size_t i = 0; i < count; ++i) {
        if (entries[i] && entries[i]->started) entries[i]->RunHook(hook);
    }
}
