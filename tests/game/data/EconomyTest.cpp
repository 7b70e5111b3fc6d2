/*
 * Checks the player's balances and everything that changes them: purchases, level-ups, coin packs,
 * lottery boards, timed boxes and the wheel's multiple. Most tests act on the data manager, call
 * Restart so that it must read its state back from storage, and only then compare. A change that
 * was made in memory but not saved therefore fails. Time is moved by the driver's clock command
 * instead of by waiting.
 */
#include "engine/base/Time.h"
#include "game/data/store/DataManager.h"
#include "game/data/store/PlayerPrefsTools.h"
#include "game/data/tables/CharacterLevelTable.h"
#include "game/data/tables/GlobalProperties.h"
#include "support/GameDataTest.h"

using Kestrow::DataManager;
using Kestrow::GameDataManager;
using BoxType = AdBox::AdBoxType;

namespace {

using EconomyTest = GameDataTest;

TEST_F(EconomyTest, TheExactPriceBuysForGoodAndOneCoinLessDoesNot) {
    // One row for each kind of purchase. Both functions look their record up at the time of the
    // call, so held still works after Restart has replaced the data.
    struct Purchase {
        const char* what;
        int price;
        std::function<void(GameDataManager::Action done)> buy;
        std::function<bool()> held;
    };
    // Prices are read here, before anything is bought, because a level-up moves the price on to
    // the next level.
    const Purchase purchases[]{
        {"board", data->GetBoardByID(3)->price, [&](auto done) { data->BuyBoard(3, done, {}); },
         [&] { return data->GetBoardByID(3)->isBuy; }},
        {"board level", data->GetBoardByID(0)->price,
         [&](auto done) { data->BoardLevelUp(*data->GetBoardByID(0), done); },
         [&] { return data->GetBoardByID(0)->CoinAdition > 1; }},
        {"rider", data->characterArray[2]->price, [&](auto done) { data->BuyCharacter(2, done, {}); },
         [&] { return data->characterArray[2]->isBuy; }},
        {"rider level", data->characterArray[0]->GetNextLevelInfo()->priceCost,
         [&](auto done) { data->CharacterLevelUp(*data->characterArray[0], done, {}); },
         [&] { return data->characterArray[0]->health > 100; }}};
    for (const Purchase& purchase : purchases) {
        SCOPED_TRACE(purchase.what);
        int successes = 0;
        // One coin short first: the purchase must be refused. Adding 1 makes the balance equal to
        // the price, so the second try succeeds, leaves 0 and brings the count of successes to 1
        // over both tries.
        SetCoins(purchase.price - 1);
        purchase.buy([&] { ++successes; });
        EXPECT_FALSE(purchase.held());
        data->AddCoin(1);
        purchase.buy([&] { ++successes; });
        Restart();
        EXPECT_EQ(successes, 1);
        EXPECT_TRUE(purchase.held());
        EXPECT_EQ(data->totalCoin(), 0);
    }
}

TEST_F(EconomyTest, WhatIsOwnedOrNotForSaleCostsNothingAndCallsNobody) {
    // Takes arguments of any number and type, so it fits every callback signature, and fails the
    // test if it is called at all.
    const auto never = [](const auto&...) { ADD_FAILURE(); };
    data->BuyBoard(0, never, never);
    data->BuyBoard(20, never, never);
    data->BuyCharacter(0, never, never);
    data->BuyChapter(*data->GetChapterByID(0), never, never);
    data->BuyCoinBox("barrel_coin");
    EXPECT_EQ(data->totalCoin(), 10000);
}

TEST_F(EconomyTest, ARiderStopsAtHisHighestLevel) {
    EXPECT_TRUE(data->IsLevelUpAvailable());
    SetCoins(100'000'000);
    // 40 presses are more than the levels there are, and the coins are ample, so only the highest
    // level can stop the rider.
    for (int press = 0; press < 40; ++press) data->CharacterLevelUp(*data->characterArray[0], {}, {});
    Restart();
    EXPECT_EQ(data->characterArray[0]->level, 35);
    EXPECT_FALSE(data->IsLevelUpAvailable());
}

TEST_F(EconomyTest, ABoardStopsAtItsHighestLevel) {
    SetCoins(100'000'000);
    int levelUps = 0;
    for (int press = 0; press < 40; ++press) data->BoardLevelUp(*data->GetBoardByID(0), [&] { ++levelUps; });
    // Taken before the restart, so the last check compares the stored balance with the one in
    // memory.
    const int spent = 100'000'000 - data->totalCoin();
    Restart();
    EXPECT_EQ(data->GetBoardByID(0)->level, 30);
    // 29 of the 40 presses raise the level to 30; the other 11 must not call back.
    EXPECT_EQ(levelUps, 29);
    EXPECT_EQ(data->totalCoin(), 100'000'000 - spent);
}

TEST_F(EconomyTest, ChaptersAndCoinPacksAreBoughtInTheirOwnCurrency) {
    data->AddJewel(70);
    data->BuyCoinBox("box_coin");
    // The argument is a position in the menu, not an identity: positions 1 and 4 hold the chapters
    // with identities 6 and 3, which are looked up below.
    data->BuyChapter(*data->GetChapterByID(1), {}, {});
    data->BuyChapter(*data->GetChapterByID(4), {}, {});
    Restart();
    EXPECT_TRUE(Chapter::GetChapterByID(6)->isPurchased && Chapter::GetChapterByID(3)->isPurchased);
    EXPECT_EQ(data->totalCoin(), 10000 + 200000 - 15000);
    EXPECT_EQ(data->totalJewel(), 0);
}

TEST_F(EconomyTest, BalancesStopAtTheLimitsAndAreShownInMillions) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // The balance already holds coins, so a plain addition would overflow; it must stop at the
    // largest int.
    data->AddCoin(kMost);
    EXPECT_EQ(data->totalCoin(), kMost);
    data->ReduceJewel(kMost);
    // The first reduction takes 0 to -kMost, one above the smallest int. The second would overflow
    // and must stop at that smallest value, so a balance in memory may be negative.
    data->ReduceJewel(kMost);
    EXPECT_EQ(data->totalJewel(), std::numeric_limits<int>::min());

    SetCoins(999'999);
    EXPECT_EQ(data->GetTotalCoin(), "999,999");
    SetCoins(1'250'000);
    EXPECT_EQ(data->GetTotalCoin(), "1.25m");
    // The short form starts above one million, not at it: 1,000,000 is written out and 1,000,001
    // becomes 1.00m.
    EXPECT_EQ(GameDataManager::SetCoinString(1'000'000), "1,000,000");
    EXPECT_EQ(GameDataManager::SetCoinString(2'500'000), "2.50m");
    EXPECT_EQ(GameDataManager::SetCoinString(1'000'001), "1.00m");
}

TEST_F(EconomyTest, AStoredBalanceBelowNothingOrOfAnotherTypeReadsAsASoundOne) {
    // A text where a number belongs gives the default balance, and a negative number gives 0.
    Prefs::SetString("vosk_coin", "lots");
    Prefs::SetInt("vosk_jewel", -5);
    Restart();
    EXPECT_EQ(data->totalCoin(), GlobalProperties::DefaultCoin);
    EXPECT_EQ(data->totalJewel(), 0);
}

TEST_F(EconomyTest, ALotteryBoardIsOwnedAndNamedForItsPresentation) {
    DataManager::UnLockBoard(7);
    // No board has this number, so the call must leave the name set by board 7 as it was.
    DataManager::UnLockBoard(99);
    EXPECT_EQ(PlayerPrefsTools::UnLockBoardName, "icon_draw07");
    Restart();
    DataManager::GetNewBoard();
    EXPECT_EQ(data->GetEquipedBoard()->index, 7);
    EXPECT_EQ(DataManager::GetBuyedBoardLength(), 2);
}

TEST_F(EconomyTest, BoxesWaitAcrossRestartsAndPayOnce) {
    data->ObtainAdBox(BoxType::Min5);
    data->ObtainAdBox(BoxType::Min360);
    Restart();
    EXPECT_EQ(data->CurrentAdBox()->Kind(), BoxType::Min5);
    EXPECT_FALSE(data->CurrentAdBox()->IsOpenable());
    // The box that was obtained first is the current one, and it opens once its 300 seconds have
    // passed.
    Drive("clock 300");
    EXPECT_TRUE(data->CurrentAdBox()->IsOpenable());

    data->ChangeCurrentAdBox(BoxType::Min360);
    data->ViewAdToReduceAdboxEndTime({});
    Restart();
    EXPECT_EQ(data->CurrentAdBox()->Kind(), BoxType::Min360);
    EXPECT_TRUE(data->CurrentAdBox()->IsOpenable());

    int paid = 0, refusals = 0;
    // The first press pays and removes the box; the second must be refused, so the reward reaches
    // the balance once.
    for (int press = 0; press < 2; ++press) {
        data->OpenAdBox([&](const AdBoxReward& reward) { paid += reward.coin; }, [&](const auto&) { ++refusals; });
    }
    Restart();
    EXPECT_GE(paid, 20000);
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(data->totalCoin(), 10000 + paid);
    EXPECT_FALSE(data->GetAdBoxByType(BoxType::Min360));
}

TEST(BoxRewardTest, CoinsFallIntoTheirBands) {
    int low = 0, high = 0;
    for (int draw = 0; draw < 9900; ++draw) {
        const int coins = GameDataManager::calaBoxReward(BoxType::Min5);
        ASSERT_TRUE(coins >= 500 && coins < 10000) << coins;
        low += coins < 2000;
        high += coins >= 5000;
    }
    // Of 9900 draws about 20/33 should fall below 2000 and 3/33 at 5000 or above, which is 6000
    // and 900. The standard deviations are near 49 and 29, so the tolerances of 250 and 150 are
    // about five of them wide and chance hardly ever fails the test.
    EXPECT_NEAR(low, 6000, 250);
    EXPECT_NEAR(high, 900, 150);
}

TEST_F(EconomyTest, AWheelMultipleStoredAsAWholeNumberPays) {
    Prefs::SetInt("Ru_TurntableRewardMultiple", 5);
    // The countdown starts now, so the stored multiple has not run out when it is read.
    DataManager::setTurntableRewardCountDown(std::to_string(WallClock::Now()));
    Restart();
    EXPECT_EQ(DataManager::getTurntableRewardMultiple(), 5);
}

TEST_F(EconomyTest, TheWheelsMultipleEndsAfterTenMinutes) {
    DataManager::setTurntableRewardMultiple(5);
    DataManager::setTurntableRewardCountDown(std::to_string(WallClock::Now()));
    // 600 - 539.5 leaves 60.5 seconds, shown as one minute with the fraction dropped. Another 61
    // seconds pass the end.
    Drive("clock 539.5");
    EXPECT_EQ(data->updateTurntableRewardCountDown(), "00:01:00");
    EXPECT_EQ(DataManager::getTurntableRewardMultiple(), 5);
    Drive("clock 61");
    // Called before the multiple is read, so that the update can notice the end of the time.
    data->updateTurntableRewardCountDown();
    EXPECT_EQ(DataManager::getTurntableRewardMultiple(), 1);
    EXPECT_EQ(data->updateTurntableRewardCountDown(), "幸运转盘");
}

}  // namespace
