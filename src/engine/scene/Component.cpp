/*
 * Brings a component's hooks in line with its state. Changes to enabling, activity or removal end
 * in Refresh, which compares what is due with `running` and calls the hooks for the difference.
 * Routines and delayed calls are separate kinds, so deactivation stops only the former.
 */
#include "engine/scene/Component.h"

#include "engine/routine/RoutineTask.h"
#include "engine/scene/Scene.h"

using Kind = RoutineTask::Kind;

void Component::SetEnabled(bool on) {
    enabled = on;
    if (created) Refresh();
}

void Component::DestroyComponent() {
    Scene::Active().doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
    if (!object->ActiveInHierarchy()) {
        Log::Warning("A routine cannot start on the inactive object " + object->Path());
        return {};
    }
    hasRoutines = true;
    return Routines::Start(Kind::Own, *this, std::move(routine), {.tag = std::string(name)});
}

void Component::StopRoutines(std::string_view name) {
    if (hasRoutines) Routines::Stop(Kind::Own, *this, name);
    // After stopping by name others may still run, so the flag stays.
    if (name.empty()) hasRoutines = false;
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> call, std::string_view name) {
    return Routines::Start(Kind::Delayed, *this, Routines::Delayed(seconds, std::move(call)),
                           {.tag = std::string(name)});
}

void Component::CancelCalls(std::string_view name) {
    Routines::Stop(Kind::Delayed, *this, name);
}

void Component::Refresh() {
    if (!created && !removed && object->ActiveInHierarchy()) {
        // Set before the hook, so that a Refresh from inside OnCreate does not run it again.
        created = true;
        RunHook(&Component::OnCreate);
    }
    if (!object->ActiveInHierarchy()) StopRoutines();

    // Worked out after OnCreate, which may have disabled the component.
    const bool due = created && enabled && !removed && object->ActiveInHierarchy();
    if (due == running) return;
    running = due;
    Scene& scene = Scene::Active();
    for (const Hook hook : {kPhysicsStep, kFrame, kLateFrame}) {
        if (Has(hook)) running ? scene.hookLists[hook].Add(*this) : scene.hookLists[hook].Remove(*this);
    }
    // Enabling again after the start does not queue a second OnStart.
    if (running && !started) scene.unstarted.emplace_back(this);
    RunHook(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Retire() {
    // With `removed` set, Refresh finds the component no longer due, so OnDisable comes before
    // OnDestroy.
    if (std::exchange(removed, true)) return;
    Refresh();
    if (created) RunHook(&Component::OnDestroy);
}

void Component::RunHook(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        Log::Fault(std::string(error.what()) + " in " + TypeName(typeid(*this)) + " on " + object->Path());
    }
}
