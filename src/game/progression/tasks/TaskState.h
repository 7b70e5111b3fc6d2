#pragma once

#include "engine/base/Time.h"
#include "game/data/store/StoredMoments.h"
#include "game/data/tables/CumulativeAchievements.h"

/// In the order in which the panel lists them.
enum class TaskState { Takeable, InProgress, Taken };

/// Whether the clock was set back to a date before that of the furthest moment seen: a date that is not new, which has
/// no daily tasks to take, as it gives no login day.
inline bool DateIsLeftBehind() {
    const int64_t furthest = Kestrow::StoredMoments::Furthest();
    return WallClock::Now() < furthest && WallClock::LocalDate() != WallClock::LocalDate(furthest);
}

/// A daily task counts as taken until the local date changes, and any other for ever.
inline TaskState StateOf(const CumulativeAchievements& task) {
    const bool daily = task.taskType == CumulativeAchievements::kDaily;
    if (daily ? task.IsReceiveDaily(false) : task.IsReceive(false)) return TaskState::Taken;
    if (daily && DateIsLeftBehind()) return TaskState::InProgress;
    return task.Progress() >= task.value ? TaskState::Takeable : TaskState::InProgress;
}
