/*
 * Turns an achievement's flag on once and announces it; the flag is set first, so the save already
 * sees it.
 */
#include "game/core/achievements/CwAchievement.h"

#include "game/core/events/CwEventManager.h"

namespace Carrowen::Tools {

void CwAchievement::UnlockAchievement() {
    if (UnlockedStatus) return;
    UnlockedStatus = true;
    const CwAchievementUnlockedEvent unlocked{*this};
    CwEventManager::TriggerEvent(CwGameEvent(CwGameEvent::kSave));
    CwEventManager::TriggerEvent(unlocked);
}

}  // namespace Carrowen::Tools
