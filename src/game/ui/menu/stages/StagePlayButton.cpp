/*
 * Needs `menu` before creation, and asks it about playability at each enabling, not at the click.
 */
#include "game/ui/menu/stages/StagePlayButton.h"

#include "engine/ui/Button.h"
#include "game/ui/menu/MainUIController.h"

void StagePlayButton::OnCreate() {
    Object().Require<Button>().onClick.Add(*menu, [this] { menu->PlayStage(); });
}

void StagePlayButton::OnEnable() {
    Object().Require<Button>().interactable = menu->IsPlayable(menu->TappedStage());
}
