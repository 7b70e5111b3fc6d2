/*
 * Swaps the container's old model for that of the new reward, sets the title, and fits the view
 * last, once the popup is active. Closing only hides the popup.
 */
#include "game/ui/common/RewardPopup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/ModelView.h"
#include "game/ui/common/RewardModel.h"
#include "game/ui/common/ShownBoard.h"

void RewardPopup::ShowPopup(const AdBoxReward& rInfo) {
    ClearModels(*ModelContainer);
    TitleText->text = AddRewardModel(*ModelContainer, rInfo, GoldPrefab, GemPrefab).title;
    ownObject->SetActive(true);
    cve->Fit();
}

void RewardPopup::Close() {
    ownObject->SetActive(false);
}
