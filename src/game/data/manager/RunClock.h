#pragma once

#include "game/progression/missions/AchievementTypes.h"

/// Counts the seconds of a run, and reports them now and then to the missions that count play time.
class RunClock {
public:
    /// Adds one physics step.
    void Step();

private:
    static constexpr float _updateAchievementInterval = 5;  // seconds
    static constexpr auto _runForSecondsAchievementID = AchievementGameEventType::RunForSeconds;

    float _runningTime = 0;     // seconds of the run
    float _lastUpdateTime = 0;  // the running time of the last report
};
