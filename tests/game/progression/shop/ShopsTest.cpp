/*
 * Opens the menu's shop panels and checks the order of the boards, the carousel's counter, the
 * price and effect of levelling up, and that texts fit in five languages. Tests change the live
 * player data directly, before a panel is opened or between taps, and then act through the same
 * buttons as a player. References to boards and riders point into that data, so they show a
 * purchase as soon as it is made.
 */
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "game/data/records/BoardData.h"
#include "game/data/records/CharacterData.h"
#include "game/data/store/DataManager.h"
#include "game/player/effects/Board.h"
#include "game/progression/shop/BoardShop.h"
#include "game/progression/shop/CharacterShop.h"
#include "support/MenuSceneTest.h"

using testing::IsEmpty;

using ShopsTest = MenuSceneTest;

TEST_F(ShopsTest, ABoardWonMovesToTheFrontAndIsEquippedByItsIndex) {
    OpenMenu();
    OpenPanel("Boards");
    Drive("key Escape\nwait 2");
    // The board is won while the panel is closed, so it is the next opening that has to put it in
    // its new place.
    Kestrow::DataManager::UnLockBoard(7);
    OpenPanel("Boards");

    auto& shop = Find<BoardShop>();
    EXPECT_EQ(shop.ContentContainer->Object().ChildCount(), 27);
    // A board's number and its place in the list are different things: board 7 now stands at place
    // 1 and pushes board 1 to place 2.
    EXPECT_EQ(shop.GetBoardObject(7).index, 1);
    EXPECT_EQ(shop.GetBoardObject(1).index, 2);

    // Items lie 190 apart, so the 27th is centred at 26 x 190 = 4,940. The counter moves on at 70,
    // before the halfway point of 95. The last row returns to place 2, where board 7 stands, for
    // the tap on Equip.
    for (const auto& [x, index] : {std::pair{-69, "1/27"}, {-70, "2/27"}, {-4940, "27/27"}, {-190, "2/27"}}) {
        shop.ContentContainer->SetAnchoredPosition({x, 0});
        Step();
        EXPECT_EQ(shop.IndexText->text, index) << "at " << x;
    }
    Drive("tap Equip\nexpect prefs.vosk_player_data.selectedBoardIndex == 7");

    Drive("key Escape\nwait 2");
    OpenPanel("Boards");
    EXPECT_EQ(shop.BoardName->text, "Rapid");
}

TEST_F(ShopsTest, ABoardLevelsUpToTheValuesPreviewedForExactlyItsPrice) {
    OpenMenu();
    const BoardData& board = *Data().GetEquipedBoard();
    // Exactly one level's price, so the first tap leaves 0 and the second must be refused.
    Data().balances.totalCoin = board.price;
    OpenPanel("Boards");
    EXPECT_THAT(Find<BoardShop>().levelCoinRewardValue->text, testing::EndsWith("X1.1"));

    Drive("tap \"Level Up\"\nexpect coins == 0");
    // The value previewed before is now the current one. The "<" opens the markup behind it and
    // keeps a longer number, such as X1.15, from matching.
    EXPECT_THAT(Find<BoardShop>().levelCoinRewardValue->text, testing::StartsWith("X1.1<"));
    Drive("tap \"Level Up\"\nuntil texts contains \"Not enough coins\"");
    EXPECT_EQ(board.level, 2);
}

TEST_F(ShopsTest, TheLastBoardLevelSaysSoAndCostsNothingMore) {
    OpenMenu();
    BoardData& board = *Data().GetEquipedBoard();
    board.level = board.MaxLevel - 1;
    // The level was set by hand, so the values that depend on it have to be brought into line
    // before the panel reads them.
    board.Recalculate();
    Data().AddCoin(1'000'000);
    OpenPanel("Boards");
    const BoardShop& shop = Find<BoardShop>();
    EXPECT_THAT(shop.levelUpText->text, testing::HasSubstr("Level up!"));

    // The coins are remembered after the last level is paid for, so that the next tap can be shown
    // to cost nothing.
    Drive("tap \"Level Up\"\nexpect texts contains LV.30\nremember coins coins");
    EXPECT_EQ(shop.levelUpText->text, "MAX!");
    EXPECT_THAT(shop.levelCoinRewardValue->text, testing::Not(testing::HasSubstr("<sprite=8>")));
    Drive("tap \"Level Up\"\nwait 0.5\nexpect coins == $coins\nexpect texts contains LV.30");
    Drive("expect texts lacks \"Not enough coins\"");
}

TEST_F(ShopsTest, AChapterBoardThatCannotBeBoughtLeavesTheMenuUsable) {
    OpenMenu();
    Data().AddCoin(1'000'000);
    OpenPanel("Boards");
    // Selects and buys through the shop's own methods instead of the buttons. The tap on the back
    // button afterwards only works if nothing is left blocking the menu.
    Find<BoardShop>().SetCurrentIndex(20);
    Find<BoardShop>().OnPurchase();
    Drive("wait 0.5\ntap \"Board Shop Back\"");
    EXPECT_FALSE(Data().boardArray()[20]->isBuy);
}

TEST_F(ShopsTest, ARefusedLevelUpCanBeTriedAgainAndTheLastOneDecoratesTheRider) {
    OpenMenu();
    CharacterData& rider = *Data().GetEquipedCharacter();
    rider.level = CharacterData::maxLevel - 1;
    OpenPanel("Riders");
    const SceneObject& decoration = *Find<CharacterShop>().GetCharacterObject(0).FindDescendant("MaxLv");

    // The button has to become tappable again by itself after the refusal. The coins are added
    // only later, so the same button is then used with success.
    Drive("tap \"Level Up\"\nuntil texts contains \"Level-up failed\"\nuntil tappable \"Level Up\"");
    EXPECT_FALSE(decoration.ActiveSelf());
    Data().AddCoin(1'000'000);
    Drive("tap \"Level Up\"");
    EXPECT_TRUE(rider.IsMaxLevel());
    EXPECT_TRUE(decoration.ActiveSelf());
}

TEST(CharacterShopPrices, TurnToMillionsAboveOne) {
    // Exactly one million is still written out. Above it the number is divided by a million and
    // rounded to two places, without trailing zeros: 2,345,678 gives 2.35m and 1,500,000 gives
    // 1.5m.
    EXPECT_EQ(CharacterShop::GetTotalCoin(1'000'000), "1000000");
    EXPECT_EQ(CharacterShop::GetTotalCoin(1'500'000), "1.5m");
    EXPECT_EQ(CharacterShop::GetTotalCoin(2'345'678), "2.35m");
}

class ShopTextsTest : public MenuSceneTest, public testing::WithParamInterface<const char*> {
protected:
    // Brings each item into focus in turn, because the texts shown depend on the item in focus,
    // and gives the panel 0.3 s to follow.
    void ExpectEveryItemFits(const CarouselShop& shop) {
        for (UiRect* item : shop.focusController->focusPoints) {
            shop.focusController->JumpTo(*item);
            Wait(0.3f);
            EXPECT_THAT(Ui::TextProblems(), IsEmpty());
        }
    }
};

TEST_P(ShopTextsTest, Fit) {
    OpenMenu(GetParam());
    OpenPanel("Boards");
    ExpectEveryItemFits(Find<BoardShop>());
    Drive("key Escape");
    OpenPanel("Riders");
    ExpectEveryItemFits(Find<CharacterShop>());
    // The first Escape closes the rider's info and the second the panel, so that the next one can
    // be opened from the menu.
    Drive("tap \"Rider Info\"\nwait 0.4\nexpect textProblems.size == 0\nkey Escape\nkey Escape");
    OpenPanel("Shop");
    EXPECT_THAT(Ui::TextProblems(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopTextsTest, testing::Values("KR", "JP", "CN", "TW", "EN"));
