/*
 * Shows the main-menu button if either the current or the old tutorial is complete, which is
 * checked once, on creation.
 */
#include "game/ui/tutorial/BasecampUI.h"

#include "engine/ui/Button.h"
#include "game/data/GameDataManager.h"
#include "game/ui/tutorial/Tutorial.h"

using Kestrow::GameDataManager;

void BasecampUI::OnCreate() {
    GotoMainBtn->Object().SetActive(Tutorial::IsAllComplete() || GameDataManager::IsOldTutorialComplete());
    GotoMainBtn->onClick.Add(*this, [] { GameDataManager::Instance().LoadMainScene(); });
}
