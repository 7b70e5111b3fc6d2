/*
 * Puts a chapter's price on the button and forwards the request to buy to the container, which
 * checks the balance.
 */
#include "game/ui/menu/unlocking/StageUnlockButton.h"

#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "game/data/records/Chapter.h"
#include "game/ui/menu/unlocking/StageLockContainer.h"

void StageUnlockButton::Init(StageLockContainer& lockLayer, std::shared_ptr<Chapter> forSale, int stageIndex) {
    container = lockLayer;
    chapter = std::move(forSale);
    uiOrder = stageIndex;
    const bool forCoins = chapter->buyType == BuyType::COIN;
    // Read through `chapter`, since `forSale` was moved from and is now null.
    CostText->text =
        Format("{0}{1:n0}", forCoins ? "<sprite=5>" : "<sprite=6>", forCoins ? chapter->coinPrice : chapter->price);
}

void StageUnlockButton::UnlockPopup() {
    container->ShowUnlockPopup(chapter, uiOrder);
}
