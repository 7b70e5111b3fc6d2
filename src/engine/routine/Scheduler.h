#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/routine/Routine.h"

enum class Segment { Frame, PhysicsStep, RealTime };

struct RoutineOptions {
    std::string tag;
    Segment segment = Segment::Frame;
    int layer = 0;  // 0 is none
};

/// Routines that go on while their owner is inactive, and that can be stopped or paused by tag or layer.
/// They end with their owner. A component's own routines (`Component::StartRoutine`) are out of its reach.
namespace Scheduler {

/// Runs the routine up to its first wait at once.
RoutineHandle Run(const Tracked& owner, Routine routine, RoutineOptions options = {});
RoutineHandle CallAfter(const Tracked& owner, float seconds, std::function<void()> call, RoutineOptions options = {});

void Stop(std::string_view tag);
void StopLayer(int layer);
void StopAll();
void Pause(std::string_view tag);
void Resume(std::string_view tag);

}  // namespace Scheduler
