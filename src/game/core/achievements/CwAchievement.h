#pragma once

#include <string>

namespace Carrowen::Tools {

struct CwAchievement {
    std::string AchievementID;
    bool UnlockedStatus = false;
    int ProgressCurrent = 0;

    /// The first call raises "Save" and then a `CwAchievementUnlockedEvent`, both on the run-state bus.
    void UnlockAchievement();
};

struct CwAchievementUnlockedEvent {
    CwAchievement Achievement;
};

}  // namespace Carrowen::Tools
