/*
 * With three templates, successive calls pick 0, 1, 2, 0. Callers must activate the copy, or it
 * counts as free and is handed out again.
 */
#include "game/workshop/TemplatePooler.h"

#include "engine/scene/SceneObject.h"

SceneObject* TemplatePooler::GetPooledGameObject() {
    if (templates.empty()) return nullptr;
    const size_t turn = served++ % templates.size();
    copies.resize(templates.size());
    for (SceneObject* copy : copies[turn]) {
        if (copy && !copy->ActiveSelf()) return copy;
    }
    return copies[turn].emplace_back(templates[turn].Instantiate({.active = false}));
}
