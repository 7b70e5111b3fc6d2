/*
 * Runs the task panel: chooses a tab, selects the tasks to list and builds a row for each.
 * Enabling it calls NoviceTask, which settles whether the first tab holds novice or daily tasks.
 * Tabs are built by ShowTab, which clears the old rows, moves the highlight and fills in new rows
 * from the table in TaskSystemMessage. That component's Instance therefore has to be set before
 * this one is enabled. Rows call Refresh after a claim, and OnFrame rebuilds the daily page when
 * the date changes.
 */
#include "game/progression/tasks/TaskSystemInterface.h"

#include <limits>

#include "engine/base/ParseNumber.h"
#include "engine/base/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/ScrollView.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/sdk/SDKManager.h"
#include "game/data/store/DataManager.h"
#include "game/progression/shop/RockerAnimationScript.h"
#include "game/progression/tasks/OneTask.h"
#include "game/progression/tasks/TaskState.h"
#include "game/progression/tasks/TaskSystemMessage.h"
#include "game/ui/common/RewardModel.h"
#include "game/ui/common/ShownBoard.h"

namespace {

using Task = CumulativeAchievements;

constexpr const char* kTodayKey = "Ru_TodayTime";

/// The date as yyyyMMdd; the years beyond an `int` read as its last.
int TodaysNumber() {
    std::string date = WallClock::LocalDate();
    std::erase(date, '-');
    // The number is parsed in 64 bits so that one too large for an `int` can be capped instead of
    // failing. Text that is no number gives 0.
    return static_cast<int>(std::min<int64_t>(ParseNumber<int64_t>(date).value_or(0), std::numeric_limits<int>::max()));
}

}  // namespace

void TaskSystemInterface::OnCreate() {
    setTodayTime(TodaysNumber());
    Log::Info(Format("Time   :  {0}", getTodayTime()));
}

void TaskSystemInterface::OnFrame() {
    // Only the daily tab depends on the date. While another is shown the stored number may grow
    // old, and the first frame back on the daily tab then rebuilds it once.
    if (ClickButtonIndex != Task::kDaily) return;
    // A clock set back changes the date as midnight does: the open page shows that date's tasks, and not those of the
    // date it was opened on.
    const int today = TodaysNumber();
    if (getTodayTime() == today) return;
    // Without this the rows would be rebuilt in every frame from then on.
    setTodayTime(today);
    DailyTask();
}

void TaskSystemInterface::NoviceTask() {
    isNoviceTaskComplete = NoviceTaskIsComplete();
    ShowTab(isNoviceTaskComplete ? Task::kDaily : Task::kNovice);
}

void TaskSystemInterface::Refresh() {
    // Taking the last novice task has to turn the first tab over to the daily ones, so the choice
    // is made anew here.
    if (ClickButtonIndex == Task::kNovice) return NoviceTask();
    ShowTab(ClickButtonIndex);
}

bool TaskSystemInterface::NoviceTaskIsComplete() {
    // A stored yes is final and spares the search: novice tasks added to the table later do not
    // bring the tab back.
    if (Kestrow::DataManager::GetNoviceTaskIsComplete() != 0) return true;
    // all_of holds for an empty list, so a table without novice tasks counts as complete.
    const bool complete = std::ranges::all_of(TaskSystemMessage::Instance->GetTaskDataBytaskType(Task::kNovice),
                                              [](const Task& task) { return task.IsReceive(false); });
    Kestrow::DataManager::SetNoviceTaskIsComplete(complete);
    return complete;
}

void TaskSystemInterface::setButtonDisplay(int index) {
    DestroyContent();
    // An index out of range still removes the rows, but leaves the highlight and ClickButtonIndex
    // as they were.
    if (index < Task::kNovice || index > Task::kAchievement) return;
    ClickButtonIndex = index;
    const bool achievements = index == Task::kAchievement;
    noviceTaskSelection->SetActive(index == Task::kNovice);
    // Novice and daily share the first tab, so at most one of their buttons shows, and only beside
    // the open achievements. The choice rests on isNoviceTaskComplete, which NoviceTask brings up
    // to date.
    noviceTaskButton->SetActive(achievements && !isNoviceTaskComplete);
    dailyTaskSelection->SetActive(index == Task::kDaily);
    dailyTaskButton->SetActive(achievements && isNoviceTaskComplete);
    achievementSelection->SetActive(achievements);
    achievementButton->SetActive(!achievements);
}

// Tasks with the same statistic form a chain in table order, and a later one replaces the one kept
// only if that is taken. Take three steps, the first taken and the second in progress: the first
// is kept, the second replaces it, and the third is skipped. With all three taken, the third
// remains.
std::vector<Task> TaskSystemInterface::GetTaskDataOnlyDisplayList(int taskType) const {
    const std::vector<Task> all = TaskSystemMessage::Instance->GetTaskDataBytaskType(taskType);
    std::vector<Task> kept;
    for (const Task& task : all) {
        const auto earlier = std::ranges::find(kept, task.statisticalClassification, &Task::statisticalClassification);
        if (earlier != kept.end()) {
            if (StateOf(*earlier) != TaskState::Taken) continue;
            // At most one task of each statistic is in the list, so removing this one leaves no
            // other behind.
            kept.erase(earlier);
        }
        kept.push_back(task);
    }
    Log::Info(Format("任务列表数   {0}", all.size()));
    Log::Info(Format("不重复的列表数   {0}", kept.size()));
    // The sort is stable, so that tasks in the same state keep their order and rows do not change
    // places between rebuilds without cause.
    std::ranges::stable_sort(kept, {}, StateOf);
    return kept;
}

void TaskSystemInterface::DestroyContent() {
    for (OneTask* row : Content->GetAllInChildren<OneTask>()) row->Destroy();
}

void TaskSystemInterface::ShowUnlock(int characterIndex) {
    characterUnlock->SetActive(true);
    SceneObject& holder = *characterUnlockModel->holder;
    // CloseUnlock only hides the window, so the rider of an earlier win may still be in the
    // holder.
    ClearModels(holder);
    characterUnlockName->text = AddRiderModel(holder, characterIndex).title;
    characterUnlockModel->Fit();
    characterUnlockAnimation->PlayAnimation();
    PlaySound(&SoundManager::UnlockAudioSource);
}

void TaskSystemInterface::CloseUnlock() {
    characterUnlock->SetActive(false);
}

void TaskSystemInterface::CloseGame() {
    Object().SetActive(false);
}

void TaskSystemInterface::setTodayTime(int date) {
    Prefs::SetInt(kTodayKey, date);
}

int TaskSystemInterface::getTodayTime() {
    return Prefs::GetInt(kTodayKey);
}

void TaskSystemInterface::ShowTab(int taskType) {
    // The old rows have to go first: the new ones are put under the same Content, where
    // DestroyContent removes each row it finds.
    setButtonDisplay(taskType);
    for (const Task& task : GetTaskDataOnlyDisplayList(taskType)) {
        SceneObject& row = OneTaskPrefab.Instantiate({.parent = Content});
        row.name = Format("Task {0}", task.id);
        row.Require<OneTask>().SetData(task, SDKManager::Instance().IsVideoFlag());
    }
    // Each build resets the scroll position, also the one that follows a claim.
    Content->GetInParent<ScrollView>()->SetNormalizedPosition(0);
}
