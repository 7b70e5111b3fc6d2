/*
 * Runs the reward boxes from pickup through waiting to opening. adBoxDic holds at most one box per
 * type, and currentBox is the one that a video shortens or that gets opened. Whenever a box's
 * dates change, it is saved and its notification is cleared and, if it still has to wait,
 * registered again, so that the store and the notification follow the dates in memory. Opening
 * removes the box from all of these before the coins are paid.
 */
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/platform/NotificationManager.h"
#include "game/data/CallIfSet.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/FindRecord.h"
#include "game/data/store/DataManager.h"
#include "game/data/store/StoredMoments.h"
#include "game/data/tables/TableAsset.h"

namespace Kestrow {
namespace {

constexpr int64_t kVideoShortening = 400 * 60'000;  // ms, more than any box waits

/// For each type of box, where its low, middle and high band of coins start, and where the high one ends.
constexpr int kCoinBands[AdBox::kTypeCount][4]{{500, 2000, 5000, 10000},
                                               {5000, 10000, 20000, 50000},
                                               {10000, 20000, 50000, 100000},
                                               {20000, 50000, 100000, 200000}};

void AnnounceWhenReady(const AdBox& box) {
    // Milliseconds left become whole seconds: 90,500 gives 90, and an overdue box gives 0 rather
    // than a negative delay. The box type identifies the notification when it is cleared.
    NotificationManager::Instance().Regist(std::max<int64_t>(box.endDate - WallClock::Now(), 0) / 1000, box.type);
}

}  // namespace

std::shared_ptr<AdBox> GameDataManager::CurrentAdBox() {
    // A box once chosen stays current until it is opened or a new one is obtained, even if another
    // ends sooner. Otherwise the earliest end date wins, and with no boxes the result is null.
    if (currentBox) return currentBox;
    for (const auto& [type, box] : adBoxDic) {
        if (!currentBox || box->endDate < currentBox->endDate) currentBox = box;
    }
    return currentBox;
}

std::shared_ptr<AdBox> GameDataManager::GetAdBoxByType(AdBox::AdBoxType type) const {
    const auto found = adBoxDic.find(type);
    return found == adBoxDic.end() ? nullptr : found->second;
}

void GameDataManager::ObtainAdBox(AdBox::AdBoxType type) {
    // The held one keeps its wait, whether it is over or not.
    if (GetAdBoxByType(type)) return;
    const int number = static_cast<int>(type);
    // The new box becomes the current one, whatever was current before.
    currentBox = std::make_shared<AdBox>(
        AdBox{.type = number, .startDate = WallClock::Now(), .endDate = DataManager::AddMinute(number)});
    SetAdbox(currentBox, type);
    DataManager::SaveAdBox(*currentBox);
    AnnounceWhenReady(*currentBox);
}

void GameDataManager::FollowClockMoves() {
    StoredMoments::FollowClock();
    // MovedSoFar is a running total and boxesMoved the part already applied. If the total is 5000
    // and 3000 was applied, the boxes shift by 2000, and a second call shifts nothing.
    const int64_t by = StoredMoments::MovedSoFar() - std::exchange(boxesMoved, StoredMoments::MovedSoFar());
    if (by == 0) return;
    for (const auto& [type, box] : adBoxDic) {
        // Both dates move together, so the length of the wait is unchanged.
        box->startDate += by;
        box->endDate += by;
        DataManager::SaveAdBox(*box);
        NotificationManager::Instance().Clear(box->type);
        AnnounceWhenReady(*box);
    }
}

void GameDataManager::KeepBoxWaitsWithinTheirLengths() {
    const int64_t now = WallClock::Now();
    for (const auto& [type, box] : adBoxDic) {
        const int64_t longest = AdBox::WaitingTime(box->type);
        // If the longest wait is 60,000 ms and the end lies 90,000 ms ahead, the wait restarts now
        // with 60,000 ms. A wait of exactly the longest length is left alone.
        if (box->endDate - now <= longest) continue;
        box->startDate = now;
        box->endDate = now + longest;
        DataManager::SaveAdBox(*box);
        NotificationManager::Instance().Clear(box->type);
        AnnounceWhenReady(*box);
    }
}

void GameDataManager::ViewAdToReduceAdboxEndTime(const Action& callback) {
    const auto box = CurrentAdBox();
    if (!box) return;
    box->endDate -= kVideoShortening;
    // The notification registered for the old end date would otherwise still be pending.
    NotificationManager::Instance().Clear(box->type);
    if (!box->IsOpenable()) AnnounceWhenReady(*box);
    // Stored first: a callback that opens the box must not see it come back.
    DataManager::SaveAdBox(*box);
    CallIfSet(callback);
}

void GameDataManager::OpenAdBox(const std::function<void(const AdBoxReward&)>& successCallback,
                                const TextAction& failCallback) {
    if (!currentBox) return CallIfSet(failCallback, "There is no box to open");
    const auto rows = TableAsset::Rows<AdBoxReward>("RewardAdBox");
    const AdBoxReward* row = FindRow(rows, &AdBoxReward::type, currentBox->type);
    // Both failures return before anything is removed, so the box stays held.
    if (!row) return CallIfSet(failCallback, "This box has no reward");

    // The exchange empties currentBox, while the returned pointer keeps the box alive until its
    // kind is read. After this the type is taken from the row, which was matched on it.
    const AdBox::AdBoxType kind = std::exchange(currentBox, nullptr)->Kind();
    NotificationManager::Instance().Clear(row->type);
    adBoxDic.erase(kind);
    DataManager::RemoveAdBox(row->type);
    PlaySound(&SoundManager::OpenAdBox);

    AdBoxReward reward = *row;
    // The row is copied so that the rolled amount replaces its coin column only in the copy. The
    // callback receives the amount actually paid.
    reward.coin = calaBoxReward(kind);
    SaveCoinToRepositiory(reward.coin, "reward_box");
    CallIfSet(successCallback, reward);
}

int GameDataManager::calaBoxReward(AdBox::AdBoxType type) {
    const int roll = Random::Int(1, 100);
    // Rolls up to 9 take the high band, 10 to 39 the middle one and the rest the low one. For type
    // 0, a roll of 25 draws between 2000 and 5000.
    const int band = roll <= 9 ? 2 : roll <= 39 ? 1 : 0;
    const int number = static_cast<int>(type);
    // Must come before the table is indexed; an unknown type pays nothing.
    if (number < 0 || number >= AdBox::kTypeCount) return 0;
    return Random::Int(kCoinBands[number][band], kCoinBands[number][band + 1]);
}

}  // namespace Kestrow
