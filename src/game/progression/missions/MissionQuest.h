#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/progression/missions/DailyTaskClass.h"
#include "game/progression/missions/MissionQuestPlayerPrefs.h"

/// Owns the level-mission counters and the daily counters for one scene; the next reads them from storage again.
class MissionQuest : public Component {
public:
    /// The scene's, created on first use.
    static MissionQuest& Instance();

    /// A level's counters, valid while the scene lasts. With `IsOn` they are reset first.
    MissionQuestPlayerPrefs& GetMissData(int id, bool IsOn = false);
    /// The counters of the level being played, for a run to raise and `save()`.
    /// None in the tutorial and in a scene started on its own, where nothing is counted.
    static MissionQuestPlayerPrefs* RunCounters();
    /// Today's counters, read afresh when the date has changed.
    DailyTaskClass& GetDailyTaskClass();

private:
    std::deque<MissionQuestPlayerPrefs> mpplist;
    std::optional<DailyTaskClass> dailyTaskList;
    std::string dailyDate;
};
