#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/data/tables/CumulativeAchievements.h"

class Label;
class ModelView;
class RockerAnimationScript;

/// The task panel. Its first tab holds the novice tasks until all are taken and the daily ones from then on; its second
/// the achievements. A tab's index is the `taskType` that it lists.
class TaskSystemInterface : public Component {
public:
    Ref<SceneObject> Content;  // of a scroll view
    Template OneTaskPrefab;
    // A tab is its "selection" while it is shown, and its "button" otherwise.
    Ref<SceneObject> noviceTaskSelection, noviceTaskButton;
    Ref<SceneObject> dailyTaskSelection, dailyTaskButton;
    Ref<SceneObject> achievementSelection, achievementButton;
    Ref<SceneObject> characterUnlock;
    Ref<RockerAnimationScript> characterUnlockAnimation;
    Ref<ModelView> characterUnlockModel;
    Ref<Label> characterUnlockName;

    int ClickButtonIndex = 0;  // the tab shown

    void NoviceTask();
    void DailyTask() { ShowTab(CumulativeAchievements::kDaily); }
    void AchievementTask() { ShowTab(CumulativeAchievements::kAchievement); }
    /// Builds the shown tab anew.
    void Refresh();
    /// Stores the answer too, for the menu's badge.
    bool NoviceTaskIsComplete();
    /// Removes the rows, and highlights that tab.
    void setButtonDisplay(int index);
    /// For each statistic the first task not taken, or else the last; ordered by `TaskState`.
    std::vector<CumulativeAchievements> GetTaskDataOnlyDisplayList(int taskType) const;
    void DestroyContent();

    /// Presents a rider that was won.
    void ShowUnlock(int characterIndex);
    void CloseUnlock();
    void CloseGame();

    /// The date as yyyyMMdd for which the daily tab was last built.
    static void setTodayTime(int date);
    static int getTodayTime();

    void OnCreate() override;
    void OnEnable() override { NoviceTask(); }
    void OnFrame() override;

private:
    void ShowTab(int taskType);

    bool isNoviceTaskComplete = false;
};
