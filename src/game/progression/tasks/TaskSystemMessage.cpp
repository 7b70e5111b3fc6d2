/*
 * Copies the task table when created, hands out its tasks by type, and starts the panel that reads
 * them.
 */
#include "game/progression/tasks/TaskSystemMessage.h"

#include "game/data/GameDataManager.h"
#include "game/progression/tasks/TaskSystemInterface.h"

void TaskSystemMessage::OnCreate() {
    Instance = this;
    taskDatas = Kestrow::GameDataManager::Instance().CumulativeAchievementsArray;
    // This comes last, because the panel reads Instance and taskDatas as soon as it is enabled.
    Object().Require<TaskSystemInterface>().SetEnabled(true);
}

std::vector<CumulativeAchievements> TaskSystemMessage::GetTaskDataBytaskType(int taskType) const {
    std::vector<CumulativeAchievements> tasks = taskDatas;
    std::erase_if(tasks, [=](const auto& task) { return task.taskType != taskType; });
    return tasks;
}
