/*
 * Adds up physics steps and, once more than five seconds have passed since the last report, raises
 * the total run time, not the increase, for the selected missions that count seconds.
 */
#include "game/data/manager/RunClock.h"

#include "engine/base/Time.h"
#include "game/progression/missions/AchievementManager.h"

void RunClock::Step() {
    _runningTime += Time::kStep;
    if (_runningTime <= _lastUpdateTime + _updateAchievementInterval) return;
    for (const auto& mission : Kestrow::Achievement::AchievementManager::Instance().selectedAchievement) {
        if (!mission || mission->eventType != _runForSecondsAchievementID) continue;
        Kestrow::Event::AchievementEvent::Raise(mission->eventType, _runningTime, AchievementTypes::SetProgress);
    }
    _lastUpdateTime = _runningTime;
}
