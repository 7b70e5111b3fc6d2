/*
 * Holds the loaded achievement list for the whole program and moves it between the authored JSON
 * table and a CBOR save file. The table has to come first: it sets which ids exist and which file
 * name the save uses, and a saved entry then replaces the table's entry of the same id. Unlocking
 * changes the entry in place, so the next SaveAchievements writes it.
 */
#include "game/core/achievements/CwAchievementManager.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/host/Application.h"
#include "game/core/files/FileManager.h"

using FileUtility::FileManager;
using nlohmann::json;

namespace Carrowen::Tools {

// A field missing from the data takes the struct's default, so an entry with just an id loads as
// locked with progress 0.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CwAchievement, AchievementID, UnlockedStatus, ProgressCurrent)

/// The authored table.
struct CwAchievementList {
    std::string AchievementsListID;
    std::vector<CwAchievement> Achievements;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CwAchievementList, AchievementsListID, Achievements)

/// The save file, in CBOR. Every field of an achievement is saved.
using SerializedCwAchievement = CwAchievement;
struct SerializedCwAchievementManager {
    std::vector<SerializedCwAchievement> Achievements;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SerializedCwAchievementManager, Achievements)

namespace {

CwAchievementList loaded;

// The pointer goes into the vector, so it must not be kept across LoadAchievementList, which
// replaces the contents.
CwAchievement* Find(std::string_view id) {
    const auto found = std::ranges::find(loaded.Achievements, id, &CwAchievement::AchievementID);
    return found == loaded.Achievements.end() ? nullptr : &*found;
}

}  // namespace

const std::vector<CwAchievement>& CwAchievementManager::AchievementsList() {
    return loaded.Achievements;
}

void CwAchievementManager::LoadAchievementList() {
    loaded = {};
    if (const auto text = Resources::Text("Achievements/AchievementList")) json::parse(*text).get_to(loaded);
}

void CwAchievementManager::LoadSavedAchievements() {
    const auto bytes = FileManager::GetFileBytes(DeterminePath());
    if (!bytes) return;
    try {
        // The whole save is decoded before the first entry is copied, so a malformed one leaves
        // the list as it was.
        const auto save = json::from_cbor(*bytes).get<SerializedCwAchievementManager>();
        for (const SerializedCwAchievement& saved : save.Achievements) {
            // A saved id that the table lacks is skipped, and so drops out at the next save.
            if (CwAchievement* achievement = Find(saved.AchievementID)) *achievement = saved;
        }
    } catch (const json::exception& error) {
        Log::Warning(error.what());
    }
}

void CwAchievementManager::SaveAchievements() {
    const std::filesystem::path file = DeterminePath();
    std::string bytes;
    json::to_cbor(SerializedCwAchievementManager{loaded.Achievements}, bytes);
    if (!FileManager::CreateDirectory(file.parent_path()) || !FileManager::CreateContentFile(file, bytes)) {
        Log::Warning("Cannot write " + file.string());
    }
}

void CwAchievementManager::UnlockAchievement(std::string_view achievementID) {
    if (CwAchievement* achievement = Find(achievementID)) achievement->UnlockAchievement();
}

std::filesystem::path CwAchievementManager::DeterminePath(std::string_view name) {
    // The given name wins, then the list's id, then a fixed word: "Daily" gives
    // Daily.achievements.binary.
    if (name.empty()) name = loaded.AchievementsListID;
    if (name.empty()) name = "Achievements";
    return Application::Current().saveFolder / "CwData/CwAchievements" / (std::string(name) + ".achievements.binary");
}

}  // namespace Carrowen::Tools
