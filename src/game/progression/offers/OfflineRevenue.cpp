/*
 * Works out the coins for the unpaid time when the panel is enabled and pays them on request.
 * OnEnable() fixes the offer without marking anything as paid, so a panel closed without payment
 * leaves the time for the next offer. Pay() adds the coins, marks that time as paid and hides the
 * panel.
 */
#include "game/progression/offers/OfflineRevenue.h"

#include <limits>

#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/sdk/AdBreak.h"
#include "game/core/sdk/RewardedVideo.h"
#include "game/core/text/NumberTexts.h"
#include "game/data/GameDataManager.h"
#include "game/progression/offers/BoardEarnings.h"
#include "game/progression/offers/TimeAway.h"

void OfflineRevenue::OnEnable() {
    const float minuteTotalProfit = OwnedBoardEarnings();  // a second
    offeredTime = TimeAway::Unpaid();
    // The earnings are per second and the time is in milliseconds: 2.5 a second over 60000 ms
    // gives 150.
    totalProfit = static_cast<int64_t>(minuteTotalProfit * static_cast<float>(offeredTime) / 1000);
    CoinText->text = setCoinString(totalProfit);
    TimeText->text = CountdownText(offeredTime);
    if (offeredTime < TimeAway::kMost) {
        Log::Info(Format("滑板总加成   {0}    总金币：  {1}     收益时长   {2}", minuteTotalProfit, totalProfit,
                         offeredTime));
    } else {
        Log::Info(Format("总金币  {0} 每秒收益  {1}  收益超过八小时  ", totalProfit, minuteTotalProfit));
    }
    RequestAdBreak();
}

std::string OfflineRevenue::setCoinString(int64_t coin) {
    return UnitConversion(coin, kMillion + 1);
}

void OfflineRevenue::DoubleReceive() {
    ShowRewardedVideo(*this, [this] { Pay(2); });
}

void OfflineRevenue::Pay(int multiple) {
    // The offer is zeroed as it is taken, so a second call pays nothing; the cap comes before the
    // cast because the coins are passed as an int.
    const int64_t coins = std::min<int64_t>(std::exchange(totalProfit, 0) * multiple, std::numeric_limits<int>::max());
    Kestrow::GameDataManager::Instance().AddCoin(static_cast<int>(coins));
    // Only the offered time is taken off, so time away added while the panel was open stays
    // unpaid.
    TimeAway::MarkPaid(std::exchange(offeredTime, 0));
    PlaySound(&SoundManager::CoinRewards);
    Object().SetActive(false);
}
