/*
 * Passes each event to the base rules first, then unlocks the achievement that kUnlocks pairs with
 * the event's name. A name outside the table unlocks nothing here, and a repeated event asks for
 * the same unlock again.
 */
#include "game/progression/missions/AchievementRules.h"

#include "game/core/achievements/CwAchievementManager.h"

void Carrowen::Pathwright::AchievementRules::OnCwEvent(const CwGameEvent& gameEvent) {
    constexpr std::pair<std::string_view, std::string_view> kUnlocks[]{{CwGameEvent::kGameStart, "theFirestarter"},
                                                                       {CwGameEvent::kLifeLost, "theEndOfEverything"},
                                                                       {"Pause", "timeStop"},
                                                                       {CwGameEvent::kJump, "aSmallStepForMan"}};
    CwAchievementRules::OnCwEvent(gameEvent);
    for (const auto& [eventName, achievementID] : kUnlocks) {
        if (gameEvent.EventName == eventName) Tools::CwAchievementManager::UnlockAchievement(achievementID);
    }
}
