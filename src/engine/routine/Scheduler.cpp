/*
 * Starts routines of the Scheduled kind through Routines and controls them by setting flags on
 * their tasks, so the component's own routines and delayed calls are not touched.
 */
#include "engine/routine/Scheduler.h"

#include "engine/routine/RoutineTask.h"

namespace Scheduler {
namespace {

constexpr auto kKind = RoutineTask::Kind::Scheduled;

void SetByTag(std::string_view tag, bool RoutineTask::*flag, bool value) {
    Routines::ForEach(kKind, [&](RoutineTask& task) {
        // The match is exact: unlike in Routines::Stop, an empty tag reaches only the untagged
        // routines.
        if (task.options.tag == tag) task.*flag = value;
    });
}

}  // namespace

RoutineHandle Run(const Tracked& owner, Routine routine, RoutineOptions options) {
    return Routines::Start(kKind, owner, std::move(routine), std::move(options));
}

RoutineHandle CallAfter(const Tracked& owner, float seconds, std::function<void()> call, RoutineOptions options) {
    return Run(owner, Routines::Delayed(seconds, std::move(call)), std::move(options));
}

void Stop(std::string_view tag) {
    SetByTag(tag, &RoutineTask::stopped, true);
}
void Pause(std::string_view tag) {
    SetByTag(tag, &RoutineTask::paused, true);
}
void Resume(std::string_view tag) {
    // The wait goes on with the time it had left; a stopped routine does not come back.
    SetByTag(tag, &RoutineTask::paused, false);
}

void StopLayer(int layer) {
    // Layer 0 stops the routines without a layer.
    Routines::ForEach(kKind, [&](RoutineTask& task) { task.stopped |= task.options.layer == layer; });
}

void StopAll() {
    Routines::ForEach(kKind, [](RoutineTask& task) { task.stopped = true; });
}

}  // namespace Scheduler
