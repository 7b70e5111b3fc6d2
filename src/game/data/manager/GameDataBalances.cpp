/*
 * Turns coin amounts into display text and moves coins and jewels in and out of the balances, with
 * sounds, logging and callbacks. Single changes go through AddCoin and AddJewel, which store the
 * result at once; a run's takings are passed to DataManager after the chapter data is saved.
 */
#include "engine/base/Format.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/sdk/RewardedVideo.h"
#include "game/core/text/NumberTexts.h"
#include "game/data/CallIfSet.h"
#include "game/data/GameDataManager.h"
#include "game/data/Saturating.h"
#include "game/data/store/DataManager.h"

namespace Kestrow {

std::string GameDataManager::GetTotalCoin() const {
    const int coins = totalCoin();
    // Two and a half times kMillion reads 2.50m. The cast to double keeps the fraction that
    // integer division would drop.
    return coins < kMillion ? AmountText(coins) : Format("{0:N2}m", static_cast<double>(coins) / kMillion);
}

std::string GameDataManager::SetCoinString(int64_t coin) {
    return coin <= kMillion ? AmountText(coin) : Format("{0:N2}m", static_cast<double>(coin) / kMillion);
}

int GameDataManager::SaveCoinToRepositiory(int addAmount, std::string_view /*reason*/) {
    // A negative amount is a payment and stays silent; zero still plays the sound.
    if (addAmount >= 0) PlaySound(&SoundManager::CoinRewards);
    AddCoin(addAmount);
    return totalCoin();
}

int GameDataManager::SaveJewelToRepositiory(int addAmount, std::string_view /*reason*/) {
    if (addAmount >= 0) PlaySound(&SoundManager::JewelRewards);
    AddJewel(addAmount);
    return totalJewel();
}

void GameDataManager::AddIngameCollectedCurrencies(int coinAmount, int jewelAmount, std::string_view reason,
                                                   const Action& callback) {
    Log::Info(Format("金币结算 ========================================================{0}", coinAmount));
    DataManager::SaveChapterData();
    DataManager::AddIngameCollectedCurrencies(coinAmount, jewelAmount, reason, callback);
}

void GameDataManager::AddCoinByTest(int coinMount) {
    SaveCoinToRepositiory(coinMount, "add_coin_test");
}

void GameDataManager::ReviveByJewel(int currentReviveJewel) {
    // The price goes in as a negative amount, so no reward sound plays. The caller has to make
    // sure the balance covers it.
    SaveJewelToRepositiory(SaturatingMultiply(currentReviveJewel, -1), "revive");
}

void GameDataManager::DoubleWithAd(Callback<> successCallback, Callback<> failCallback) {
    const auto watched = [this, successCallback] {
        Log::Info("The Double complete ad was successfully shown.");
        // DoubleRunCoins raises the run's count and returns the share still to be paid in. This
        // comes before the callback, which therefore sees the new totals; a skipped video changes
        // no coins.
        AddCoin(DoubleRunCoins());
        successCallback();
    };
    const auto skipped = [failCallback] {
        Log::Info("The Double complete ad was skipped before reaching the end.");
        failCallback();
    };
    ShowRewardedVideo(*this, watched, skipped);
}

void GameDataManager::DoubleWithNoAdd(const Action& successCallback) {
    SaveCoinToRepositiory(DoubleRunCoins(), "double_coin");
    CallIfSet(successCallback);
}

}  // namespace Kestrow
