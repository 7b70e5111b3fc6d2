#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "game/core/achievements/CwAchievement.h"

namespace Carrowen::Tools {

/// The one-time achievements (first run, first jump), which are apart from the game's missions and have a save file of
/// their own.
class CwAchievementManager {
public:
    static const std::vector<CwAchievement>& AchievementsList();

    /// Starts afresh from the table "Achievements/AchievementList".
    static void LoadAchievementList();
    /// Without a readable save file the list keeps its values.
    static void LoadSavedAchievements();
    static void SaveAchievements();
    /// An unknown id does nothing.
    static void UnlockAchievement(std::string_view achievementID);
    /// The save file of that name; without a name, that of the loaded list.
    static std::filesystem::path DeterminePath(std::string_view name = {});
};

}  // namespace Carrowen::Tools
