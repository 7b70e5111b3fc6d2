#pragma once

#include "engine/scene/HookList.h"
#include "engine/scene/SceneObject.h"

/// Owns every live object. There is one; loading replaces what is in it (see Scenes.h).
class Scene {
public:
    static Scene& Active();

    const std::string& Name() const { return name; }
    /// A new root object.
    SceneObject& Add(std::string objectName, const Placement& placement = {});
    std::vector<SceneObject*> Roots() const;

    // Searches see active objects only, unless told otherwise.

    /// By name, or by a path that starts at any depth.
    SceneObject* Find(std::string_view path) const;
    template <class T>
    T* FindFirst(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) const;
    int ObjectCount() const;

    // For the frame loop.

    void RunStarts();
    void RunPhysicsStepHooks();
    void RunFrameHooks();
    void RunLateHooks();
    void BeginStepMotion();
    void EndStepMotion();
    void FlushDestroyed();
    /// Destroys all but the kept objects, builds the new ones whole, and then runs their hooks in authored order.
    void Replace(std::string newName, const std::function<void(Scene&)>& build);
    /// Destroys the kept objects too.
    void Clear();

private:
    friend class Component;
    friend class SceneObject;
    friend class Template;

    Scene();

    std::string name;
    std::vector<std::unique_ptr<SceneObject>> roots;
    std::array<HookList, 3> hookLists;  // by Component::Hook
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Ref<SceneObject>> smoothed;
    bool building = false;
};

template <class T>
T* Scene::FindFirst(Inactive inactive) const {
    for (const auto& root : roots) {
        if (!root->ActiveInHierarchy() && inactive == Inactive::Skip) continue;
        if (T* match = root->GetInChildren<T>(inactive)) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindAll(Inactive inactive) const {
    std::vector<T*> found;
    for (const auto& root : roots) {
        if (root->ActiveInHierarchy() || inactive == Inactive::Include) root->Collect(inactive, found);
    }
    return found;
}
