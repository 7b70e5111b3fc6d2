/*
 * Spawns `HowMany` copies at each call and keeps them in a list, so that they can be counted and
 * cleared together.
 */
#include "game/development/InstantiatePrefab.h"

#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

void InstantiatePrefab::OnCreate() {
    text = Object().GetInChildren<Label>();
}

void InstantiatePrefab::CreatePrefab() {
    constexpr int kSpacing = 3;  // metres
    for (int i = 0; i < HowMany; ++i) {
        const Vec3 offset(Random::Int(-2, 2), 0, kSpacing * i);
        instanceList.emplace_back(Prefab.Instantiate({.position = CreatePosition + offset}));
    }
    ShowCount();
}

void InstantiatePrefab::Clear() {
    for (SceneObject* instance : instanceList) {
        if (instance) instance->Destroy();
    }
    instanceList.clear();
    ShowCount();
}

void InstantiatePrefab::ShowCount() {
    // Counts the entries in the list, so a copy that was destroyed elsewhere still counts until
    // `Clear`.
    text->text = std::to_string(instanceList.size());
}
