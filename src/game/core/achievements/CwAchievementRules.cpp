/*
 * Fills the list on creation, the table before the save because saved entries overwrite the
 * table's by id, then listens between OnEnable and OnDisable and writes the file at each kSave.
 */
#include "game/core/achievements/CwAchievementRules.h"

#include "game/core/achievements/CwAchievementManager.h"

namespace Carrowen::Tools {

void CwAchievementRules::OnCreate() {
    CwAchievementManager::LoadAchievementList();
    CwAchievementManager::LoadSavedAchievements();
}

void CwAchievementRules::OnEnable() {
    CwEventStartListening<CwGameEvent>(*this);
}

void CwAchievementRules::OnDisable() {
    CwEventStopListening<CwGameEvent>(*this);
}

void CwAchievementRules::OnCwEvent(const CwGameEvent& gameEvent) {
    if (gameEvent.EventName == CwGameEvent::kSave) CwAchievementManager::SaveAchievements();
}

}  // namespace Carrowen::Tools
