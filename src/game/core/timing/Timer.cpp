/*
 * Delays a task by running it in a routine of the given component.
 */
#include "game/core/timing/Timer.h"

#include "engine/scene/Component.h"

namespace {

// Taken by value, so the routine owns the task while it waits.
Routine RunAfter(float delay, Timer::Task task) {
    co_await Seconds(delay);
    task();
}

}  // namespace

void Timer::Schedule(Component& behaviour, float delay, Task task) {
    behaviour.StartRoutine(RunAfter(delay, std::move(task)));
}
