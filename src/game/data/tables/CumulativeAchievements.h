#pragma once

#include <string>

/// A row of "CumulativeAchievements": a novice, daily or achievement task.
struct CumulativeAchievements {
    /// The values of `taskType`.
    enum TaskType { kNovice = 1, kDaily, kAchievement };
    /// The values of `awardType`.
    enum AwardType { kCoins = 1, kBoardDraw, kCharacter };

    int id = 0;
    int taskType = 0;
    int statisticalClassification = 0;  // a `clsUserAchievement::Statistic`
    int taskSet = 0;
    std::string explain;  // language key
    int value = 0;        // the target
    int awardType = 0;
    int award = 0;  // coins; the level whose lottery odds apply; or the character's index plus 1
    std::string achievementName;

    /// Today's counter for a daily task, the lifetime statistic for any other.
    int Progress() const;
    /// Judges by the lifetime statistic, daily tasks too.
    bool Isaccomplish() const;
    /// Whether the task has been taken; with `isOn` it is marked as taken first.
    bool IsReceive(bool isOn) const;
    /// The same for today.
    bool IsReceiveDaily(bool isOn) const;
    /// The same for that local date, "yyyy-MM-dd".
    bool IsReceiveDaily(bool isOn, const std::string& date) const;
};
