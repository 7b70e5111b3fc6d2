#pragma once

#include <vector>

#include "game/progression/missions/TolvaneAchievement.h"

namespace Kestrow::Achievement {

/// A chapter's catalogue of missions, as authored.
struct AchievementListSO {
    std::string AchievementsListID = "AchievementList";
    std::vector<std::shared_ptr<TolvaneAchievement>> achievements;
};

}  // namespace Kestrow::Achievement
