#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/data/tables/CumulativeAchievements.h"

/// Holds the task table for the `TaskSystemInterface` beside it, and enables that.
class TaskSystemMessage : public Component {
public:
    static inline Ref<TaskSystemMessage> Instance;

    std::vector<CumulativeAchievements> taskDatas;

    /// In table order.
    std::vector<CumulativeAchievements> GetTaskDataBytaskType(int taskType) const;

    void OnCreate() override;
};
