#pragma once

#include <functional>
#include <vector>

#include "engine/routine/Scheduler.h"

/// The moments of a frame at which routines are resumed.
enum class RoutinePhase { PhysicsStep, Frame, EndOfFrame };

/// A started routine, with what it waits for. Internal to the engine.
struct RoutineTask {
    /// Who started it, and so who can stop it.
    enum class Kind { Own, Delayed, Scheduled, Tween };

    RoutineTask(Kind kind, Life owner, Routine routine, RoutineOptions options);

    bool Alive() const { return !stopped && owner.Alive(); }
    /// Goes on until the next wait.
    void Resume();
    /// Counts one turn of its phase towards the wait, and resumes when that is over.
    void Tick();
    void WaitFor(RoutinePhase next, float seconds = 0, bool real = false);
    /// Runs `inner` in place of the awaiting routine until it returns.
    void Call(Routine& inner);
    RoutinePhase HomePhase() const;

    Kind kind;
    Life owner;
    Routine root;
    RoutineOptions options;
    std::vector<std::coroutine_handle<Routine::promise_type>> stack;  // the awaited routine last
    RoutinePhase phase = RoutinePhase::Frame;
    int64_t waitBegan = 0;  // the turn of `phase` in which the wait began, which does not count
    double secondsLeft = 0;
    bool realTime = false;
    RoutineHandle awaited;
    bool paused = false;
    bool stopped = false;
};

/// Every started routine, in the order of their starts.
namespace Routines {

RoutineHandle Start(RoutineTask::Kind kind, const Tracked& owner, Routine routine, RoutineOptions options = {});
/// A routine that waits and then calls.
Routine Delayed(float seconds, std::function<void()> call);
void ForEach(RoutineTask::Kind kind, const std::function<void(RoutineTask&)>& visit);
/// Those of that owner and tag; an empty tag means all.
void Stop(RoutineTask::Kind kind, const Tracked& owner, std::string_view tag = {});
void Run(RoutinePhase phase);
int Count();

}  // namespace Routines
