#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/routine/Routine.h"

class Collider;
class Collider2D;
class SceneObject;
struct Collision;
struct Collision2D;

/// A piece of behaviour or looks on a scene object, made by `SceneObject::Add`. Authored values are public fields;
/// work starts in the hooks, not in the constructor.
class Component : public Tracked {
public:
    Component() = default;
    /// For `SceneObject::Copy`. A component that cannot be copied deletes its own.
    Component(const Component& other) : Tracked(), hooks(other.hooks), clone(other.clone), enabled(other.enabled) {}

    SceneObject& Object() const { return *object; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Enabled, on an object that is active in the hierarchy: between `OnEnable` and `OnDisable`.
    bool Running() const { return running; }
    /// Removes this component, not its object, at the end of the frame.
    void DestroyComponent();

    /// Runs the routine up to its first wait at once. It stops when the object is deactivated or destroyed;
    /// on an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
    /// Stops this component's routines of that name, or all of them.
    void StopRoutines(std::string_view name = {});
    /// Calls after that much game time, also when the object is inactive by then.
    RoutineHandle CallAfter(float seconds, std::function<void()> call, std::string_view name = {});
    /// Cancels this component's delayed calls of that name, or all of them.
    void CancelCalls(std::string_view name = {});

    /// Once, when the object first is active; also for a disabled component.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first of the three hooks below.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Whatever is destroyed in the same frame can still be reached.
    virtual void OnDestroy() {}

    // Contacts reach the components of the collider's object and of its body's object, disabled ones too.
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerStay2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}

    /// A named message, such as an animation's event.
    virtual void OnMessage(std::string_view name) {}
    /// The object's place in the world changed since it was last read. Must not move anything itself.
    virtual void OnMoved() {}
    virtual void OnLayerChanged() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class HookList;
    friend class Scene;
    friend class SceneObject;

    /// The hooks that are called often, and so only on the classes that override them.
    enum Hook { kPhysicsStep, kFrame, kLateFrame, kMoved };
    bool Has(Hook hook) const { return hooks >> hook & 1; }
    /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` is due.
    void Refresh();
    /// Runs the last hooks, once.
    void Retire();
    void RunHook(void (Component::*hook)());

    SceneObject* object = nullptr;
    unsigned hooks = 0;
    std::unique_ptr<Component> (*clone)(const Component&) = nullptr;
    std::array<int, 3> listPlaces{};  // in the scene's hook lists, while running
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
    bool removed = false;
    bool hasRoutines = false;
};
