#include "game/core/achievements/CwAchievementManager.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/host/Application.h"
#include "game/core/files/FileManager.h"

using FileUtility::FileManager;
using nlohmann::json;

namespace Carrowen::Tools {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CwAchievement, AchievementID, UnlockedStatus, ProgressCurrent)

namespace {

constexpr const char* kAchievements = "Achievements";

std::string listId;
std::vector<CwAchievement> achievements;

CwAchievement* Find(std::string_view id) {
    const auto found = std::ranges::find(achievements, id, &CwAchievement::AchievementID);
    return found == achievements.end() ? nullptr : &*found;
}

}  // namespace

const std::vector<CwAchievement>& CwAchievementManager::AchievementsList() {
    return achievements;
}

void CwAchievementManager::LoadAchievementList() {
    achievements.clear();
    const auto text = Resources::Text("Achievements/AchievementList");
    if (!text) return;
    const json list = json::parse(*text);
    list.at("AchievementsListID").get_to(listId);
    list.at(kAchievements).get_to(achievements);
}

void CwAchievementManager::LoadSavedAchievements() {
    const auto bytes = FileManager::GetFileBytes(DeterminePath());
    if (!bytes) return;
    try {
        for (const CwAchievement& saved : json::from_cbor(*bytes).at(kAchievements).get<std::vector<CwAchievement>>()) {
            if (CwAchievement* achievement = Find(saved.AchievementID)) *achievement = saved;
        }
    } catch (const json::exception& error) {
        Log::Warning(error.what());
    }
}

void CwAchievementManager::SaveAchievements() {
    const std::filesystem::path file = DeterminePath();
    std::string bytes;
    json::to_cbor(json{{kAchievements, achievements}}, bytes);
    if (!FileManager::CreateDirectory(file.parent_path()) || !FileManager::CreateContentFile(file, bytes)) {
        Log::Warning("Cannot write " + file.string());
    }
}

void CwAchievementManager::UnlockAchievement(std::string_view achievementID) {
    if (CwAchievement* achievement = Find(achievementID)) achievement->UnlockAchievement();
}

std::filesystem::path CwAchievementManager::DeterminePath(std::string_view name) {
    if (name.empty()) name = listId;
    if (name.empty()) name = kAchievements;
    return Application::Current().saveFolder / "CwData/CwAchievements" / (std::string(name) + ".achievements.binary");
}

}  // namespace Carrowen::Tools
