/*
 * Runs one frame in a fixed order: pending scene load, clocks, input, interface, game, removal of
 * destroyed objects, layout and sound. A suspended frame skips the load, the clocks, the game and
 * the sound, but still handles input and layout.
 */
#include "engine/host/FrameLoop.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/host/Application.h"
#include "engine/input/Actions.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/routine/RoutineTask.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Ui.h"

namespace FrameLoop {
namespace {

void RunPhysicsSteps(Scene& scene) {
    // A frame may hold no step, one or several. At 60 frames a second and scale 1, six frames of
    // about 0.0167 seconds share five steps of 0.02.
    while (Time::BeginStep()) {
        scene.BeginStepMotion();
        scene.RunPhysicsStepHooks();
        Routines::Run(RoutinePhase::PhysicsStep);
        Physics::Step();
        Physics2D::Step();
        scene.EndStepMotion();
    }
}

void RunGame(Scene& scene) {
    scene.RunStarts();
    RunPhysicsSteps(scene);
    scene.RunFrameHooks();
    Routines::Run(RoutinePhase::Frame);
    Animator::AdvanceAll();
    scene.RunLateHooks();
    Routines::Run(RoutinePhase::EndOfFrame);
}

}  // namespace

void Run(float realSeconds) {
    Scene& scene = Scene::Active();
    // The press that ends a suspension must not reach the game as well.
    const bool suspended = Application::Suspended();
    if (!suspended) {
        if (Scenes::ApplyPendingLoad()) Prefs::Checkpoint();
        Time::BeginFrame(realSeconds);
    }
    Input::BeginFrame();
    Actions::BeginFrame();
    Log::Guarded(Ui::HandleInput);
    // Uses the answer from the start of the frame, even if the interface has begun or ended a
    // suspension since.
    if (!suspended) RunGame(scene);
    scene.FlushDestroyed();
    Log::Guarded(Ui::Layout);
    if (!suspended) Audio::Update();
}

void Shutdown() {
    for (Component* component : Scene::Active().FindAll<Component>()) {
        Log::Guarded([&] { component->OnApplicationQuit(); });
    }
    Scene::Active().Clear();
}

}  // namespace FrameLoop
