/*
 * Gives one stage two ways in, which differ in the last argument to PlayStage(): true from the
 * button's click, false after a rewarded video. Init() must come first with a chapter, because
 * both ways dereference it.
 */
#include "game/progression/offers/FreePlayAdButton.h"

#include "engine/ui/Button.h"
#include "game/core/sdk/RewardedVideo.h"
#include "game/ui/menu/MainUIController.h"

void FreePlayAdButton::Init(std::shared_ptr<Chapter> ofStage, int stageIndex) {
    chapter = std::move(ofStage);
    uiOrder = stageIndex;
    if (Button* button = Object().Get<Button>()) {
        button->onClick.Add(*this, [this] { MainUIController::Instance().PlayStage(*chapter, uiOrder, true); });
    }
}

void FreePlayAdButton::ShowAd() {
    const auto play = [this] {
        Log::Info("The AdFreePlay ad was successfully shown.");
        MainUIController::Instance().PlayStage(*chapter, uiOrder, false);
    };
    ShowRewardedVideo(*this, play, [] { Log::Error("The AdFreePlay ad failed to be shown."); });
}
