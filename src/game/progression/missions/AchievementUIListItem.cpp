/*
 * Draws one mission slot as a row and lets a rewarded video change what the slot holds. Init is
 * the single drawing path: OnEnable, Pin and the callback after a replacement go through it, and
 * it chooses between the mission's face and the add button. The manager holds the slot, while the
 * row reads it afresh on each Init unless something is pinned.
 */
#include "game/progression/missions/AchievementUIListItem.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/sdk/RewardedVideo.h"
#include "game/core/text/NumberTexts.h"
#include "game/progression/missions/AchievementManager.h"
#include "game/progression/missions/MissionFace.h"
#include "game/progression/missions/TolvaneAchievement.h"
#include "game/run/theme/ThemeManager.h"
#include "game/ui/menu/MainUIController.h"

namespace Kestrow::Achievement {

namespace {
constexpr float kTargetAlpha = 0.75f;  // the target stands back from what was counted
}

void AchievementUIListItem::OnEnable() {
    Init();
}

void AchievementUIListItem::OnDisable() {
    RemoveBtnListeners();
}

void AchievementUIListItem::Init() {
    // Init can run again on a row already shown, and without this the buttons would gather
    // duplicate handlers.
    RemoveBtnListeners();
    // A pin that holds null still counts as a pin and shows an empty slot; only without one is the
    // manager asked.
    const auto mission =
        pinned ? *pinned : AchievementManager::Instance().selectedAchievement.at(selectedAchievementIndex);
    NormalBackground->SetActive(mission != nullptr);
    AddMissionBackground->SetActive(!mission && isAddable);
    if (!mission) {
        if (isAddable) AddMisstionBtn().onClick.Add(*this, [this] { ReplaceByVideo(); });
        return;
    }
    SkipBtn->Object().SetActive(isSkipable);
    if (isSkipable) SkipBtn->onClick.Add(*this, [this] { ReplaceByVideo(); });
    ShowProgress(*mission);
    ShowReward(*mission);
}

void AchievementUIListItem::Pin(std::shared_ptr<TolvaneAchievement> mission) {
    pinned = std::move(mission);
    // A row that is not running is left alone, since OnEnable will draw it with the pin.
    if (Running()) Init();
}

// Both buttons must exist even in rows that offer neither, as this runs on every Init and on
// disable.
void AchievementUIListItem::RemoveBtnListeners() {
    AddMisstionBtn().onClick.Remove(*this);
    SkipBtn->onClick.Remove(*this);
}

Color AchievementUIListItem::GetGameColor(int idx) {
    if (const MainUIController* menu = MainUIController::Existing()) return menu->GetStageColor(idx);
    return ThemeManager::Instance().originalSets().at(idx).color;
}

void AchievementUIListItem::ShowProgress(const TolvaneAchievement& mission) {
    const MissionFace face(mission, GetGameColor);
    face.ShowBar(*BackgroundProgress, *ProgressKeyImage);
    if (mission.IsClear()) BackgroundProgress->Object().Require<Animator>().SetTrigger("Play");
    MissionText->text = face.Title();
    ProgressText->text = face.Progress();
    ProgressMaxText->text = face.Target(kTargetAlpha);
}

void AchievementUIListItem::ShowReward(const TolvaneAchievement& mission) {
    LevelText->text.clear();
    for (int star = 0; star < mission.MissionLevel; ++star) LevelText->text += "<sprite=7>";
    RewardCoinGO->SetActive(mission.RewardType == RewardTypes::COIN);
    RewardJewelGO->SetActive(mission.RewardType != RewardTypes::COIN);
    RewardText->text = AmountText(mission.RewardPoints);
}

void AchievementUIListItem::ReplaceByVideo() {
    const auto replace = [this] {
        Log::Info("The AdKeySkipMission ad was successfully shown.");
        // The buttons go quiet before the request, since a mission from the backend arrives later;
        // Init puts them back once it has.
        RemoveBtnListeners();
        AchievementManager::Instance().AddRandomMissionToSelectedSlot(selectedAchievementIndex,
                                                                      {*this, [this] { Init(); }});
    };
    ShowRewardedVideo(*this, replace, [] { Log::Error("The AdKeySkipMission ad failed to be shown."); });
}

Button& AchievementUIListItem::AddMisstionBtn() const {
    return AddMissionBackground->Require<Button>();
}

}  // namespace Kestrow::Achievement
