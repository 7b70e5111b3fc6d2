#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// Whether a search looks at inactive objects.
enum class Inactive { Skip, Include };
/// Which placement an object keeps when it changes its parent.
enum class Keep { World, Local };

/// A class's name as it stands in the code, for error lines.
std::string TypeName(const std::type_info& type);

/// A named place in the scene's tree. It owns its components and its children.
class SceneObject final : public Tracked {
public:
    std::string name;
    std::string tag;

    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    // Tree

    SceneObject& AddChild(std::string childName, const Placement& placement = {});
    SceneObject* Parent() const { return parent; }
    SceneObject& Root();
    /// Null makes it a root of the scene.
    void SetParent(SceneObject* newParent, Keep keep = Keep::World);
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    /// The children as they are now; the tree may change while the list is walked.
    std::vector<SceneObject*> Children() const;
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);
    /// By a path of names such as "Model/Board", inactive ones too.
    SceneObject* Find(std::string_view path) const;
    /// The same, but throws where there is none.
    SceneObject& At(std::string_view path) const;
    /// The first of that name at any depth.
    SceneObject* FindDescendant(std::string_view descendantName) const;
    bool IsWithin(const SceneObject& ancestor) const;
    std::string Path() const;

    // Life

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);
    /// At the end of the frame, or after that much game time.
    void Destroy(float delay = 0);
    /// Its root outlives scene loads.
    void KeepAcrossLoads();
    /// A copy with every component's fields as they are now and the same local placement. A `Ref` into the copied tree
    /// points into the copy; listeners and routines are not taken along.
    SceneObject& Copy(SceneObject* copyParent = nullptr) const;

    int Layer() const { return layer; }
    void SetLayer(int index);
    void SetLayer(std::string_view layerName);

    // Components

    /// On an active object in a running scene, the component's `OnCreate` runs before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args);
    /// The first component that is a `T` (a class or an interface), or null.
    template <class T>
    T* Get() const;
    /// The same, but throws where there is none.
    template <class T>
    T& Require() const;
    /// On this object or below it, depth first.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const;
    /// On this object or above it.
    template <class T>
    T* GetInParent() const;
    template <class T>
    std::vector<T*> GetAll() const;
    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// Calls a hook on every component of an active object: `Send(&Component::OnMessage, "Opened")`.
    template <class... Params, class... Args>
    void Send(void (Component::*hook)(Params...), Args&&... args);

    // Placement

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Vec3 LocalEuler() const { return EulerAngles(localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void Place(const Placement& placement);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    /// Along and about its own axes.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    const Mat4& WorldMatrix() const {
        if (worldStale) UpdateWorld();
        return worldMatrix;
    }

    /// For what moves in physics steps: it is drawn between its last two steps. A simulated body asks for this itself.
    void SmoothSteps();
    /// Where it is drawn this frame.
    Mat4 DrawMatrix() const;
    Vec3 DrawPosition() const { return Vec3(DrawMatrix()[3]); }

private:
    friend class Scene;
    friend class Template;

    /// What the latest physics step did to the local placement.
    struct StepMotion {
        Vec3 positionBefore, move;
        Quat rotationBefore, turn;
    };

    explicit SceneObject(std::string name) : name(std::move(name)) {}

    /// A new object whose hooks wait for `Release`.
    static SceneObject& CreateHeld(std::string name, SceneObject* parent);
    void Release();
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    void Attach(std::unique_ptr<Component> component);
    void CopyInto(SceneObject& copy, RefRewiring& rewiring) const;
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void MarkMoved();
    void UpdateWorld() const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    template <class T>
    void Collect(Inactive inactive, std::vector<T*>& found) const;

    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    Vec3 localPosition = kZero;
    Quat localRotation = kNoRotation;
    Vec3 localScale = kOne;
    mutable Mat4 worldMatrix{1};
    mutable Quat worldRotation = kNoRotation;
    std::unique_ptr<StepMotion> stepMotion;
    int layer = 0;
    mutable bool worldStale = true;  // then so is every descendant's
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool held = false;
    bool kept = false;
    bool dying = false;
    bool watched = false;  // a component overrides OnMoved
};

template <class T, class... Args>
T& SceneObject::Add(Args&&... args) {
    T* const added = new T(std::forward<Args>(args)...);
    std::unique_ptr<Component> component(added);
    // A pointer to a hook that no class on the way down to T overrides is still a member of Component.
    using Inherited = void (Component::*)();
    component->hooks = !requires {
        requires std::is_same_v<decltype(&T::OnPhysicsStep), Inherited>;
    }
    << Component::kPhysicsStep | !requires {
        requires std::is_same_v<decltype(&T::OnFrame), Inherited>;
    }
    << Component::kFrame | !requires {
        requires std::is_same_v<decltype(&T::OnLateFrame), Inherited>;
    }
    << Component::kLateFrame | !requires {
        requires std::is_same_v<decltype(&T::OnMoved), Inherited>;
    }
    << Component::kMoved;
    if constexpr (std::is_copy_constructible_v<T>) {
        component->clone = [](const Component& original) {
            return std::unique_ptr<Component>(new T(static_cast<const T&>(original)));
        };
    }
    Attach(std::move(component));
    return *added;
}

template <class T>
T* SceneObject::Get() const {
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
T& SceneObject::Require() const {
    T* match = Get<T>();
    if (!match) ThrowMissing(typeid(T));
    return *match;
}

template <class T>
T* SceneObject::GetInChildren(Inactive inactive) const {
    if (T* match = Get<T>()) return match;
    for (const auto& child : children) {
        if (!child->activeSelf && inactive == Inactive::Skip) continue;
        if (T* match = child->GetInChildren<T>(inactive)) return match;
    }
    return nullptr;
}

template <class T>
T* SceneObject::GetInParent() const {
    if (T* match = Get<T>()) return match;
    return parent ? parent->GetInParent<T>() : nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetAll() const {
    std::vector<T*> found;
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
}

template <class T>
std::vector<T*> SceneObject::GetAllInChildren(Inactive inactive) const {
    std::vector<T*> found;
    Collect(inactive, found);
    return found;
}

template <class T>
void SceneObject::Collect(Inactive inactive, std::vector<T*>& found) const {
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const auto& child : children) {
        if (child->activeSelf || inactive == Inactive::Include) child->Collect(inactive, found);
    }
}

template <class... Params, class... Args>
void SceneObject::Send(void (Component::*hook)(Params...), Args&&... args) {
    if (!activeInHierarchy) return;
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        Log::Guarded([&] { (components[i].get()->*hook)(args...); });
    }
}
