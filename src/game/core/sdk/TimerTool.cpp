/*
 * Measures the gap since the last splash by the wall clock.
 */
#include "game/core/sdk/TimerTool.h"

#include "engine/base/Time.h"

void TimerTool::SetLastDateTime() {
    LastDateTime = WallClock::Now();
}

int TimerTool::GetSpawn() {
    // Without a stored moment, counting starts here and gives 0.
    if (!LastDateTime) SetLastDateTime();
    return static_cast<int>((WallClock::Now() - *LastDateTime) / 1000);
}
