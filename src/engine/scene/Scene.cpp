/*
 * Drives the hooks of the scene's components and frees what was destroyed. New components wait in
 * `unstarted` until the next round of hooks, which runs their OnStart first. Destruction is
 * gathered in two lists and carried out by FlushDestroyed, so pointers stay usable while hooks
 * run. Replace uses the same path to empty the scene before it builds the next one.
 */
#include "engine/scene/Scene.h"

namespace {

constexpr float kLongestStepMove = 3;  // metres; anything longer is a jump to another place, and is not smoothed

/// Visits the active objects depth first, until `visit` returns one.
template <class Visit>
SceneObject* Search(SceneObject& object, const Visit& visit) {
    // An inactive object hides everything below it as well.
    if (!object.ActiveInHierarchy()) return nullptr;
    if (SceneObject* match = visit(object)) return match;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (SceneObject* match = Search(object.Child(i), visit)) return match;
    }
    return nullptr;
}

template <class Visit>
SceneObject* Search(const std::vector<std::unique_ptr<SceneObject>>& roots, const Visit& visit) {
    for (const auto& root : roots) {
        if (SceneObject* match = Search(*root, visit)) return match;
    }
    return nullptr;
}

int TreeSize(const SceneObject& object) {
    int size = 1;
    for (int i = 0; i < object.ChildCount(); ++i) size += TreeSize(object.Child(i));
    return size;
}

}  // namespace

Scene::Scene()
    : hookLists{HookList(Component::kPhysicsStep, &Component::OnPhysicsStep),
                HookList(Component::kFrame, &Component::OnFrame),
                HookList(Component::kLateFrame, &Component::OnLateFrame)} {}

Scene& Scene::Active() {
    static auto* const scene = new Scene;  // emptied by `Clear`, while all that its objects use still stands
    return *scene;
}

SceneObject& Scene::Add(std::string objectName, const Placement& placement) {
    SceneObject& root = SceneObject::CreateHeld(std::move(objectName), nullptr);
    root.Place(placement);
    root.Release();
    return root;
}

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> list;
    for (const auto& root : roots) list.push_back(root.get());
    return list;
}

SceneObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    return Search(roots, [&](SceneObject& object) -> SceneObject* {
        // For "Car/Wheel" this looks for an active Car and then for Wheel from there. A Car
        // without an active match returns null, so the search goes on to the next Car. Without a
        // slash the whole path is the name.
        if (object.name != path.substr(0, slash)) return nullptr;
        SceneObject* match = slash == std::string_view::npos ? &object : object.Find(path.substr(slash + 1));
        return match && match->ActiveInHierarchy() ? match : nullptr;
    });
}

int Scene::ObjectCount() const {
    int count = 0;
    for (const auto& root : roots) count += TreeSize(*root);
    return count;
}

void Scene::RunStarts() {
    for (size_t i = 0; i < unstarted.size(); ++i) {  // a start hook may add to the list
        Component* component = unstarted[i];
        // The order of the tests matters: a component that is not running is dropped without being
        // marked as started, and is queued again when enabled. One queued twice starts once.
        if (!component || !component->running || std::exchange(component->started, true)) continue;
        component->RunHook(&Component::OnStart);
    }
    unstarted.clear();
}

void Scene::RunPhysicsStepHooks() {
    // HookList::Run passes over components that have not started, so the starts have to come
    // first.
    RunStarts();
    hookLists[Component::kPhysicsStep].Run();
}

void Scene::RunFrameHooks() {
    RunStarts();
    hookLists[Component::kFrame].Run();
}

void Scene::RunLateHooks() {
    RunStarts();
    hookLists[Component::kLateFrame].Run();
}

void Scene::BeginStepMotion() {
    std::erase_if(smoothed, [](const Ref<SceneObject>& object) { return !object; });
    for (SceneObject* object : smoothed) {
        object->stepMotion->positionBefore = object->localPosition;
        object->stepMotion->rotationBefore = object->localRotation;
    }
}

// Must follow BeginStepMotion with nothing freed in between, as the references are not checked
// again here.
void Scene::EndStepMotion() {
    for (SceneObject* object : smoothed) {
        SceneObject::StepMotion& motion = *object->stepMotion;
        motion.move = object->localPosition - motion.positionBefore;
        // The conjugate of a unit quaternion is its inverse, so `turn` applied to the rotation
        // before gives the one after.
        motion.turn = object->localRotation * glm::conjugate(motion.rotationBefore);
        // A move of 2 m is kept and one of 5 m becomes zero; the turn stays either way.
        if (Length(motion.move) > kLongestStepMove) motion.move = kZero;
    }
}

void Scene::FlushDestroyed() {
    // Every hook runs before anything is freed, and may doom more.
    for (size_t nextComponent = 0, nextObject = 0;;) {
        // Indices are used because hooks may lengthen both lists. Components doomed by an object's
        // hooks are taken before the next object, and Retire does nothing the second time, so
        // being doomed twice does no harm.
        if (nextComponent < doomedComponents.size()) {
            if (Component* component = doomedComponents[nextComponent++]) component->Retire();
        } else if (nextObject < doomedObjects.size()) {
            SceneObject* object = doomedObjects[nextObject++];
            if (!object) continue;
            object->dying = true;
            object->RefreshActivity();
            for (Component* component : object->GetAllInChildren<Component>(Inactive::Include)) component->Retire();
        } else {
            break;
        }
    }
    // Components go before objects, since erasing one reaches through its object. Taking the list
    // out leaves anything doomed during the freeing for the next flush.
    for (Component* component : std::exchange(doomedComponents, {})) {
        if (!component) continue;
        std::erase_if(component->object->components, [&](const auto& own) { return own.get() == component; });
    }
    for (SceneObject* object : std::exchange(doomedObjects, {})) {
        if (object) object->Detach();
    }
}

void Scene::Replace(std::string newName, const std::function<void(Scene&)>& build) {
    // The second round takes whatever the first one's hooks created.
    for (int round = 0; round < 2; ++round) {
        for (const auto& root : roots) {
            if (!root->kept) root->Destroy();
        }
        FlushDestroyed();
    }
    name = std::move(newName);
    building = true;
    Log::Guarded([&] { build(*this); });
    building = false;

    std::vector<Component*> affected;
    // Activity is settled for the whole scene before the first hook runs, so an OnCreate finds the
    // finished scene and not a half-built one.
    for (const auto& root : roots) root->PropagateActivity(affected);
    for (Component* component : affected) component->Refresh();
}

void Scene::Clear() {
    // Without this, Replace would spare the kept roots.
    for (const auto& root : roots) root->kept = false;
    Replace("", [](Scene&) {});
}
