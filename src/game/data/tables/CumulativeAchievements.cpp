/*
 * Measures how far a task has come and remembers in `Prefs` that it was taken. `Progress` and
 * `Isaccomplish` only read counters kept by `clsUserAchievement`, while the receive methods differ
 * just in the key they hand to `IsTaken`.
 */
#include "game/data/tables/CumulativeAchievements.h"

#include "engine/base/Time.h"
#include "engine/storage/Prefs.h"
#include "game/progression/missions/DailyTaskClass.h"
#include "game/progression/missions/clsUserAchievement.h"

namespace {

// The mark is that the key exists, whatever its value. Marking comes before the look-up, so a call
// with `takeNow` returns true for a first taking too; ask with false beforehand to tell the two
// apart.
bool IsTaken(const std::string& task, bool takeNow) {
    const std::string key = "Cumulative_Achievements_IsReceive" + task;
    if (takeNow) Prefs::SetInt(key, 1);
    return Prefs::Has(key);
}

}  // namespace

int CumulativeAchievements::Progress() const {
    if (taskType != kDaily) return clsUserAchievement::Read(statisticalClassification);

    const DailyTaskClass& today = clsUserAchievement::GetDailyTaskValue();
    switch (statisticalClassification) {
        case clsUserAchievement::kPerfectLandings: return today.perfectFlip;
        case clsUserAchievement::kOwnBlocks: return today.fullhealth;
        case clsUserAchievement::kRunsFinished: return today.severalDish;
        case clsUserAchievement::kFirstLifeFinish: return today.oneLife;
        default: return 0;
    }
}

bool CumulativeAchievements::Isaccomplish() const {
    return clsUserAchievement::Read(statisticalClassification) >= value;
}

bool CumulativeAchievements::IsReceive(bool isOn) const {
    return IsTaken(std::to_string(id), isOn);
}

bool CumulativeAchievements::IsReceiveDaily(bool isOn) const {
    return IsReceiveDaily(isOn, WallClock::LocalDate());
}

// With the date in the key, task 7 has a separate mark for each day.
bool CumulativeAchievements::IsReceiveDaily(bool isOn, const std::string& date) const {
    return IsTaken(date + std::to_string(id), isOn);
}
