/*
 * Keeps the tree of scene objects: who owns whom, which objects are active, and how a subtree is
 * moved, searched, copied or destroyed. An object in the scene is owned by its sibling list, which
 * is its parent's children or the scene's roots. A new object enters that list held, is filled,
 * and can become active only once released. Changes of parent, active flag or hold end in
 * `RefreshActivity`, which settles the flags of the subtree before it turns to the components.
 * Destruction is only queued here.
 */
#include "engine/scene/SceneObject.h"

#include <cxxabi.h>

#include "engine/routine/RoutineTask.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

std::string TypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence `std::free`. It gives null for a name
    // it cannot read, and the raw name is used then.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    return readable ? readable.get() : type.name();
}

SceneObject::~SceneObject() {
    // Runs while the components and children still exist, as members are destroyed after the
    // destructor's body.
    EndLife();
}

SceneObject& SceneObject::CreateHeld(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    object->parent = parent;
    object->held = true;
    // `Siblings` picks the list by `parent`, so the parent has to be set before this.
    auto& siblings = object->Siblings();
    return *siblings.emplace_back(std::move(object));
}

void SceneObject::Release() {
    held = false;
    RefreshActivity();
}

SceneObject& SceneObject::AddChild(std::string childName, const Placement& placement) {
    SceneObject& child = CreateHeld(std::move(childName), this);
    // Placed before the release, so that components which wake on activation find the object where
    // it belongs.
    child.Place(placement);
    child.Release();
    return child;
}

SceneObject& SceneObject::Root() {
    return parent ? parent->Root() : *this;
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return parent ? parent->children : Scene::Active().roots;
}

// Takes the object out of its list and hands over ownership; dropping the result would delete the
// object. `parent` stays as it was, and the object must be in the list that `Siblings` gives.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = Siblings().begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    Siblings().erase(place);
    return self;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (newParent == parent) return;
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be put inside itself");
    // World values depend on the old parent, so they are read before the move. Reading them also
    // freshens the cached matrix, without which `MarkMoved` below would return at once.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();

    // Detaching looks in the old parent's list and the insertion in the new one's, so `parent`
    // changes between the two.
    std::unique_ptr<SceneObject> self = Detach();
    parent = newParent;
    Siblings().push_back(std::move(self));
    MarkMoved();
    if (keep == Keep::World) {
        const Vec3 parentScale = parent ? parent->WorldScale() : kOne;
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5. A parent flattened on
        // some axis would mean dividing by zero, so the local scale is then left alone.
        if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
        SetPosition(position);
        SetRotation(rotation);
    }
    RefreshActivity();
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> list;
    list.reserve(children.size());
    for (const auto& child : children) list.push_back(child.get());
    return list;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::unique_ptr<SceneObject> self = Detach();
    auto& siblings = Siblings();
    // The index counts places in the list without this object. Of four siblings three remain, so 9
    // becomes 3, the end, and a negative index becomes 0.
    siblings.insert(siblings.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(siblings)), std::move(self));
}

// "Model/Board" looks for a child "Model" and in it for "Board". If several children are named
// "Model", a failure in one goes on to the next.
SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        if (SceneObject* match = child->Find(path.substr(slash + 1))) return match;
    }
    return nullptr;
}

SceneObject& SceneObject::At(std::string_view path) const {
    SceneObject* match = Find(path);
    if (!match) throw std::out_of_range(Path() + " has no child " + std::string(path));
    return *match;
}

// A child's whole subtree is searched before its next sibling, so a deep match can win over a
// shallower one further on.
SceneObject* SceneObject::FindDescendant(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (child->name == descendantName) return child.get();
        if (SceneObject* match = child->FindDescendant(descendantName)) return match;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool active) {
    activeSelf = active;
    RefreshActivity();
}

// Works in two passes: the flags of the whole subtree are set first, and only then are components
// refreshed, so none of them sees a half-updated tree.
void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    PropagateActivity(affected);
    for (Component* component : affected) component->Refresh();
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
    // While a scene is built, its new roots wait; those kept from the last one go on.
    const bool surroundingsActive = parent ? parent->activeInHierarchy : activeInHierarchy || !Scene::Active().building;
    const bool active = surroundingsActive && activeSelf && !held && !dying;
    // Children take their state from this flag, so if it stays the same nothing below can change.
    // An inactive child thus ends the walk for its branch.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->PropagateActivity(affected);
}

void SceneObject::Destroy(float delay) {
    if (delay > 0) {
        Routines::Start(RoutineTask::Kind::Delayed, *this, Routines::Delayed(delay, [this] { Destroy(); }));
    } else {
        // The object stays in the tree and usable after this call; a delayed destruction ends up
        // here too.
        Scene::Active().doomedObjects.emplace_back(this);
    }
}

void SceneObject::KeepAcrossLoads() {
    // Marks the root of this moment; a later change of parent does not carry the mark along.
    Root().kept = true;
}

SceneObject& SceneObject::Copy(SceneObject* copyParent) const {
    // Copying into its own subtree would add children to the very lists that `CopyInto` is
    // walking.
    if (copyParent && copyParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be copied into itself");
    SceneObject& copy = CreateHeld(name, copyParent);
    RefRewiring rewiring;
    CopyInto(copy, rewiring);
    // References can point anywhere in the tree, so they are rewired only when every original has
    // been paired with its copy, and before any hook can run.
    rewiring.Finish();
    copy.Release();
    return copy;
}

// Fields are set directly, without `RefreshActivity` or `MarkMoved`: the copy is under a held
// object, so it cannot be active yet.
void SceneObject::CopyInto(SceneObject& copy, RefRewiring& rewiring) const {
    rewiring.Pair(*this, copy);
    copy.tag = tag;
    copy.layer = layer;
    copy.activeSelf = activeSelf;
    copy.localPosition = localPosition;
    copy.localRotation = localRotation;
    copy.localScale = localScale;
    for (const auto& component : components) {
        const Component& original = *component;
        // `Add` sets `clone` only for component types with a copy constructor.
        if (!original.clone) throw std::logic_error(TypeName(typeid(original)) + " cannot be copied");
        copy.Attach(original.clone(original));
        rewiring.Pair(original, *copy.components.back());
    }
    for (const auto& child : children) child->CopyInto(copy.AddChild(child->name), rewiring);
}

void SceneObject::SetLayer(int index) {
    // Only this object's components are told, and only if the index differs; children keep their
    // own layer.
    if (std::exchange(layer, index) != index) Send(&Component::OnLayerChanged);
}

void SceneObject::SetLayer(std::string_view layerName) {
    SetLayer(Layers::Index(layerName));
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    // Lets `MarkMoved` pass over the components of objects where none listens. It is never cleared
    // here.
    watched |= component->Has(Component::kMoved);
    Component& added = *components.emplace_back(std::move(component));
    if (activeInHierarchy) added.Refresh();
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + TypeName(type));
}
