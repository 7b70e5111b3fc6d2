/*
 * Fills one row of the task panel and pays out its reward. SetData keeps a copy of the task and
 * chooses the controls by its state. Both ways to claim, with and without a video, check that
 * state again on the tap, pay, and end in MarkTaken. That stores the claim and has the panel above
 * rebuild its rows, this one included.
 */
#include "game/progression/tasks/OneTask.h"

#include "engine/base/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/language/Tr.h"
#include "game/core/sdk/RewardedVideo.h"
#include "game/core/text/NumberTexts.h"
#include "game/data/GameDataManager.h"
#include "game/data/Saturating.h"
#include "game/data/store/DataManager.h"
#include "game/progression/draws/SkateboardDraw.h"
#include "game/progression/tasks/TaskState.h"
#include "game/progression/tasks/TaskSystemInterface.h"
#include "game/ui/menu/MainUIController.h"

using Kestrow::DataManager;
using Kestrow::GameDataManager;

void OneTask::SetData(const CumulativeAchievements& task, bool /*isvideo*/) {
    taskData = task;
    const TaskState state = StateOf(task);
    const bool paysCoins = task.awardType == CumulativeAchievements::kCoins;
    // This switches all three controls together, so it has to run before the lines that choose
    // among them.
    SetBtnDisplay(state != TaskState::Taken);
    receiveBtn->SetActive(state == TaskState::Takeable);
    doubleReceiveBtn->SetActive(state == TaskState::Takeable && paysCoins);
    taskLock->SetActive(state == TaskState::InProgress);
    if (!paysCoins) {
        // Alone, it moves to the middle of the row.
        auto& frame = receiveBtn->Require<UiRect>();
        frame.SetAnchoredPosition({frame.AnchoredPosition().x, 0});
    }

    const int progress = task.Progress();
    taskDescribeText->text = Tr(task.explain);
    taskSpeedText->text = Format("{0} / {1}", progress, task.value);
    // Only a task in progress is divided, so 3 of 12 fills a quarter; takeable and taken tasks
    // show a full bar whatever their count.
    progressBar->SetValue(state == TaskState::InProgress ? static_cast<float>(progress) / task.value : 1);
    CoinNumberText->text = paysCoins ? GetAwardCoin(task.award) : "";
    // Award types count from 1 and the sprites from 0. A type outside 1 to 3 makes at() throw.
    rewardGame->sprite = rewardImageList.at(task.awardType - 1);
}

void OneTask::SetBtnDisplay(bool open) {
    for (SceneObject* control : {doubleReceiveBtn, receiveBtn, taskLock}) control->SetActive(open);
    completedImage->SetActive(!open);
}

std::string OneTask::GetAwardCoin(int coins) {
    return UnitConversion(coins, kMillion + 1);
}

void OneTask::Receive() {
    // The row may be older than the state: the date can have changed since it was filled, or the
    // reward been taken. A tap that comes too late pays nothing.
    if (StateOf(taskData) != TaskState::Takeable) return;
    GrantReward();
    MarkTaken(WallClock::LocalDate());
    Log::Info(Format("奖励类型 1金币 2滑板 3人物 ： {0} 奖励数量  ： {1}", taskData.awardType, taskData.award));
}

void OneTask::DoubleReceive() {
    if (StateOf(taskData) != TaskState::Takeable) return;
    // Judged and marked by the date of the tap, should the video end on the next one.
    const std::string date = WallClock::LocalDate();
    ShowRewardedVideo(*this, [this, date] {
        const bool daily = taskData.taskType == CumulativeAchievements::kDaily;
        // Asked again once the video is over, as the task may have been claimed while it ran.
        // StateOf would not do here, since it judges a daily task by the current date and not by
        // that of the tap.
        if (daily ? taskData.IsReceiveDaily(false, date) : taskData.IsReceive(false)) return;
        // Twice the award is a sum through SaturatingAdd, so that a very large award does not
        // overflow.
        GameDataManager::Instance().AddCoin(SaturatingAdd(taskData.award, taskData.award));
        Log::Info("发放双倍奖励");
        MarkTaken(date);
    });
}

void OneTask::Destroy() {
    Object().SetActive(false);  // so that the list closes up in this frame
    Object().Destroy();
}

// The meaning of `award` depends on the type: an amount of coins, a key into the level table, or a
// character's number counted from 1. The last is lowered by one because characters are indexed
// from 0.
void OneTask::GrantReward() const {
    GameDataManager& data = GameDataManager::Instance();
    switch (taskData.awardType) {
        case CumulativeAchievements::kCoins: data.AddCoin(taskData.award); break;
        case CumulativeAchievements::kBoardDraw:
            if (const auto* level = data.GetLevelTable(taskData.award)) SkateboardDraw::currLevel = level->random;
            MainUIController::Instance().skateboardDraw->Object().SetActive(true);
            break;
        case CumulativeAchievements::kCharacter:
            Object().GetInParent<TaskSystemInterface>()->ShowUnlock(taskData.award - 1);
            data.ObtainCharacter(taskData.award - 1);
            Log::Info("播放获取角色动画");
            break;
    }
}

// The claim has to be stored before Refresh, which asks for each task's state again and would
// otherwise offer this one once more. For a daily task the same date goes to the day's counter and
// to the task's own mark, so the two agree.
void OneTask::MarkTaken(const std::string& date) {
    if (taskData.taskType == CumulativeAchievements::kDaily) {
        DataManager::SetDailyTaskCompletionNumber(date, DataManager::GetDailyTaskCompletionNumber(date) + 1);
        taskData.IsReceiveDaily(true, date);
    } else {
        taskData.IsReceive(true);
    }
    // A character has its own sound, played by ShowUnlock.
    if (taskData.awardType == CumulativeAchievements::kCoins) PlaySound(&SoundManager::MissionComplete);
    SetBtnDisplay(false);
    Object().GetInParent<TaskSystemInterface>()->Refresh();
}
