/*
 * Shows the balloon if ads are on offer, through existing user data or IsAdOpen, and a video is
 * ready; one that becomes ready later shows at the next enabling.
 */
#include "game/progression/offers/AdBalloonManager.h"

#include "game/core/sdk/SDKManager.h"
#include "game/data/GameDataManager.h"
#include "game/progression/offers/AdBalloonBtn.h"

void AdBalloonManager::OnEnable() {
    const auto* data = Kestrow::GameDataManager::Existing();
    SDKManager& sdk = SDKManager::Instance();
    const bool offersAds = (data && data->userData()) || sdk.IsAdOpen;
    if (!offersAds) Log::Info("AdManager is not exist!");
    if (btn) btn->Object().SetActive(offersAds && sdk.IsVideoFlag());
}
