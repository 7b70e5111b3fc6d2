/*
 * Writes both mission totals whenever the object is enabled, so each opening shows current
 * figures.
 */
#include "game/ui/run/PauseUIData.h"

#include "engine/ui/Label.h"

void PauseUIData::OnEnable() {
    totalCompleteAchievement->text = std::to_string(dataManager->TotalCompleteAchievement());
    totalCollectStars->text = std::to_string(dataManager->TotalCollectStars());
}
