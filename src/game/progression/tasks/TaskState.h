#pragma once

#include "game/data/tables/CumulativeAchievements.h"

/// In the order in which the panel lists them.
enum class TaskState { Takeable, InProgress, Taken };

/// A daily task counts as taken until the local date changes, and any other for ever.
inline TaskState StateOf(const CumulativeAchievements& task) {
    const bool daily = task.taskType == CumulativeAchievements::kDaily;
    if (daily ? task.IsReceiveDaily(false) : task.IsReceive(false)) return TaskState::Taken;
    return task.Progress() >= task.value ? TaskState::Takeable : TaskState::InProgress;
}
