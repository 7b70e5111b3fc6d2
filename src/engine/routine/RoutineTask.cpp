/*
 * Keeps the started routines and resumes them when their waits are over. Start runs a routine to
 * its first wait; a co_await reaches an await_transform, which records the wait in the task or
 * puts an inner routine on its stack, and then suspends back into Resume. Run ticks the tasks
 * waiting for its phase and frees the dead ones at the end. Stopping only sets a flag, so a
 * stopped task stays in the list until the next Run.
 */
#include "engine/routine/RoutineTask.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace {

constexpr double kRoundingSlack = 1e-5;  // seconds: sixty frames of 1/60 s must make one second

// The list owns the tasks while handles only hold weak pointers, so a handle goes stale once its
// task is erased.
std::vector<std::shared_ptr<RoutineTask>> tasks;
int64_t stepsRun = 0;
int64_t frameEndsRun = 0;

/// A wait that begins ahead of this step's or this frame end's routines ends with them; a frame's wait never does.
int64_t TurnOf(RoutinePhase phase) {
    if (phase == RoutinePhase::Frame) return Time::FrameCount();
    return phase == RoutinePhase::PhysicsStep ? stepsRun : frameEndsRun;
}

}  // namespace

RoutineTask::RoutineTask(Kind kind, Life owner, Routine routine, RoutineOptions options)
    : kind(kind), owner(owner), root(std::move(routine)), options(std::move(options)) {
    Call(root);
}

// The stack does not own the frame: the awaiting routine holds `inner`, and `root` holds the first
// one.
void RoutineTask::Call(Routine& inner) {
    inner.frame.promise().task = this;
    stack.push_back(inner.frame);
}

void RoutineTask::Resume() {
    while (Alive()) {
        const auto frame = stack.back();
        // An awaited routine may have finished before, and resuming a finished coroutine is
        // undefined, so it is just popped.
        if (!frame.done()) frame.resume();
        if (!frame.done()) {
            // An unchanged top means that the routine reached a wait.
            if (frame == stack.back()) return;
            continue;  // it awaits another routine, which starts at once
        }
        stack.pop_back();
        const std::exception_ptr error = frame.promise().error;
        // An error ends the whole task; it is not passed on to the awaiting routine.
        if (stack.empty() || error) stopped = true;
        if (error) Log::Guarded([&] { std::rethrow_exception(error); });
    }
}

void RoutineTask::Tick() {
    // Returning before the subtraction keeps the remaining time while paused.
    if (paused || waitBegan == TurnOf(phase) || awaited.Running()) return;
    secondsLeft -= realTime ? Time::RealDelta() : Time::Delta();
    // A wait of 0.04 s at 1/60 s a frame leaves 0.0233, 0.0067 and -0.01, so it ends on the third
    // turn. A wait of 0 ends on its first turn, even if the delta is 0.
    if (secondsLeft < kRoundingSlack) Resume();
}

void RoutineTask::WaitFor(RoutinePhase next, float seconds, bool real) {
    phase = next;
    waitBegan = TurnOf(next);
    secondsLeft = seconds;
    realTime = real;
}

RoutinePhase RoutineTask::HomePhase() const {
    // The real-time segment shares the frame phase and differs only in its clock.
    return options.segment == Segment::PhysicsStep ? RoutinePhase::PhysicsStep : RoutinePhase::Frame;
}

bool RoutineHandle::Running() const {
    const auto running = task.lock();
    return running && running->Alive();
}

void RoutineHandle::Stop() const {
    if (const auto running = task.lock()) running->stopped = true;
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    task->WaitFor(task->HomePhase());
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextPhysicsStep) {
    task->WaitFor(RoutinePhase::PhysicsStep);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    task->WaitFor(RoutinePhase::EndOfFrame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
    task->WaitFor(task->HomePhase(), wait.length, task->options.segment == Segment::RealTime);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds wait) {
    task->WaitFor(RoutinePhase::Frame, wait.length, true);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine& inner) {
    task->Call(inner);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RoutineHandle& other) {
    task->awaited = other;
    // The handle is checked from the next turn on, so awaiting a routine that has already ended
    // still costs one turn.
    return await_transform(NextFrame{});
}

namespace Routines {

RoutineHandle Start(RoutineTask::Kind kind, const Tracked& owner, Routine routine, RoutineOptions options) {
    const auto task = std::make_shared<RoutineTask>(kind, owner.GetLife(), std::move(routine), std::move(options));
    // Listed before it runs, so that its own code can already find and stop it, and routines it
    // starts come after it.
    tasks.push_back(task);
    task->Resume();
    return RoutineHandle(task);
}

Routine Delayed(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

void ForEach(RoutineTask::Kind kind, const std::function<void(RoutineTask&)>& visit) {
    // `visit` must not start routines, as a growing list would invalidate this loop.
    for (const auto& task : tasks) {
        if (task->kind == kind) visit(*task);
    }
}

void Stop(RoutineTask::Kind kind, const Tracked& owner, std::string_view tag) {
    ForEach(kind, [&](RoutineTask& task) {
        if (task.owner == owner.GetLife() && (tag.empty() || task.options.tag == tag)) task.stopped = true;
    });
}

void Run(RoutinePhase phase) {
    // The counters go up before the ticks, so waits begun before this run count it as a turn.
    stepsRun += phase == RoutinePhase::PhysicsStep;
    frameEndsRun += phase == RoutinePhase::EndOfFrame;
    // Resumed routines may start others: indices survive the list's growth, and the fixed count
    // leaves the new ones for a later run.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (tasks[i]->phase == phase) tasks[i]->Tick();
    }
    // Only here are frames freed, so a routine that stops itself is never pulled away from under its own feet.
    std::erase_if(tasks, [](const auto& task) { return !task->Alive(); });
}

int Count() {
    return static_cast<int>(std::ranges::count_if(tasks, [](const auto& task) { return task->Alive(); }));
}

}  // namespace Routines
