/*
 * Tests the weighted pick and the two draws built on chance: the board lottery with its three
 * reels and the coin wheel. The lottery and wheel tests open the menu, show a draw, let it run by
 * script and compare what is displayed with what the player's data received. The wheel's outcome
 * is forced through the random seed, and its waiting times are passed by moving the clock, so the
 * order of spins and clock jumps matters.
 */
#include <map>

#include "engine/base/Format.h"
#include "engine/math/Random.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "game/core/text/NumberTexts.h"
#include "game/data/records/BoardData.h"
#include "game/data/store/DataManager.h"
#include "game/data/store/PlayerPrefsTools.h"
#include "game/progression/draws/MultipleCoinLuckDraw.h"
#include "game/progression/draws/PositionController.h"
#include "game/progression/draws/SkateboardDraw.h"
#include "game/progression/draws/UpgradeAnimation.h"
#include "game/progression/draws/WeightedPick.h"
#include "support/MenuSceneTest.h"

using Kestrow::DataManager;
using testing::IsEmpty;

class DrawsTest : public MenuSceneTest {
protected:
    static SkateboardDraw& ShowLottery(int oddsRow = 1) {
        // The row is set before the object is shown, because showing it is what starts the draw.
        SkateboardDraw::currLevel = oddsRow;
        Find<SkateboardDraw>().Object().SetActive(true);
        return Find<SkateboardDraw>();
    }

    /// The name of the picture that rests in a reel's window.
    static std::string Shown(const PositionController& reel) {
        // The icons move past as children of the reel, and the one within 1 unit of its centre is
        // at rest in the window. A reel caught between two icons gives "nothing", which matches no
        // board.
        for (const SceneObject* icon : reel.Object().Children()) {
            if (std::abs(icon->LocalPosition().y) < 1) return icon->Require<Image>().sprite.name;
        }
        return "nothing";
    }

    /// Starts a spin whose roll, from 0 to 99, is that one.
    void Spin(int roll) {
        // Tries seeds from 0 until one yields the wanted roll as its first number. The script sets
        // that seed right before the tap, so the wheel's roll is that first number. The method
        // returns while the wheel is still turning.
        int seed = 0;
        while (RandomStream(seed).Int(0, 100) != roll) ++seed;
        Drive(Format("until buttons contains Spin\nseed {0}\ntap Spin", seed));
        driver->Until([] { return !Find<MultipleCoinLuckDraw>().isClose; }, "the wheel to turn");
    }

    /// The prize written on the wheel under its pointer.
    static std::string PrizeOnTop() {
        // The pointer is at the top, so the label highest on the screen after the turn is the
        // prize won.
        const auto height = [](const Label* label) { return label->Object().Position().y; };
        return std::ranges::max(Find<MultipleCoinLuckDraw>().node->GetAllInChildren<Label>(), {}, height)->text;
    }
};

TEST(WeightedPick, FollowsTheWeightsAndFallsBackOnTheSecondIndex) {
    std::map<int, int> wins;
    for (int i = 0; i < 2000; ++i) ++wins[WeightedPick::Draw(std::array{0, 1, 0, 3}).index];
    // Two distinct winners mean that the zero weights were not drawn. The weights sum to 4, so
    // 2000 draws should give about 500 and 1500; a margin of 80 is some four standard deviations.
    EXPECT_EQ(wins.size(), 2u);
    EXPECT_NEAR(wins[1], 500, 80);
    EXPECT_NEAR(wins[3], 1500, 80);
    EXPECT_EQ(WeightedPick::Draw(std::array{0, 0, 0}).index, 1);
}

TEST_F(DrawsTest, AllReelsStopOnTheBoardWonAndTheRevealShowsItAlsoOnTheRetry) {
    OpenMenu();
    for (int showing = 0; showing < 3; ++showing) {
        const SkateboardDraw& lottery = ShowLottery(showing + 1);
        for (const char* button : {"AgainButton", "CloseButton"}) {
            // On the retry the reveal of the previous draw may still be showing. Without waiting
            // for it to go, the wait for the next reveal would pass at once and the old board
            // would be checked.
            Drive("until hidden Lottery/Animation");
            // The winner is already fixed while the reels spin; they only have to come to rest on
            // it.
            const BoardData& won = *PlayerPrefsTools::UnLockBoardData;
            EXPECT_TRUE(won.isBuy);

            Drive("until visible Lottery/Animation");
            for (const auto& reel : {lottery.ContainerLeft, lottery.ContainerCenter, lottery.ContainerRight}) {
                EXPECT_EQ(Shown(*reel), won.smaillIcon);
            }
            Drive("until visible \"Won Board\"");
            EXPECT_EQ(Find<UpgradeAnimation>().showImage->sprite.name, won.bigIcon);
            Drive(Format("expect texts contains X{0}\ntap Lottery/{1}", won.CoinAdition, button));
        }
        EXPECT_FALSE(lottery.Running());
    }
    EXPECT_FALSE(Find<UpgradeAnimation>().GetBigSprite("icon_07"));
}

TEST_F(DrawsTest, TheLotterySurvivesMissingOddsAStuckReelAndASkippedVideo) {
    OpenMenu();
    // Without a row of odds the lottery does not run and gives no board: the player still owns
    // just one.
    EXPECT_FALSE(ShowLottery(999).Running());
    EXPECT_EQ(DataManager::GetBuyedBoardLength(), 1);

    const SkateboardDraw& lottery = ShowLottery();
    // A disabled reel cannot report its stop. The reveal then opens on a time limit, between 5.9
    // and 6.1 seconds after the start.
    lottery.ContainerRight->SetEnabled(false);
    Wait(5.9f);
    EXPECT_FALSE(lottery.animationGame->ActiveSelf());
    Wait(0.2f);
    EXPECT_TRUE(lottery.animationGame->ActiveSelf());

    // A skipped video gives no second draw: the offer goes away and the reveal stays open.
    Drive("video skip\nwait 2\ntap Lottery/AgainButton\nwait 1\nexpect buttons lacks AgainButton");
    EXPECT_TRUE(lottery.animationGame->ActiveSelf());
}

TEST_F(DrawsTest, EachSectorPaysWhatItShows) {
    struct Case {
        int roll;
        const char* prize;
        float multiple;
        int coins;
    };
    OpenMenu();
    Data().boardArray()[0]->perEarning = 2.5f;
    Data().boardArray()[3]->perEarning = 1.5f;
    // Only a bought board earns, so the income is 2.5 + 1.5 = 4 coins a second: an hour pays 4 *
    // 3600 = 14400.
    Data().boardArray()[3]->isBuy = true;
    OpenPanel("Wheel");

    // The rolls come in pairs on both sides of a border between sectors: 29 and 30, 49 and 50, 94
    // and 95.
    for (const Case& sector : {Case{29, "X1.5", 1.5f, 0},
                               {30, "1 hour", 1, 14400},
                               {49, "X2", 2, 0},
                               {50, "2 hours", 1, 28800},
                               {94, "X5", 5, 0},
                               {95, "3 hours", 1, 43200}}) {
        SCOPED_TRACE(sector.prize);
        const int before = Data().totalCoin();
        Spin(sector.roll);
        Drive("until visible \"Wheel Result\"\nwait 0.3");
        EXPECT_EQ(PrizeOnTop(), sector.prize);
        const MultipleCoinLuckDraw& wheel = Find<MultipleCoinLuckDraw>();
        if (sector.coins > 0) {
            EXPECT_EQ(wheel.rewardTwoText->text, AmountText(sector.coins));
        } else {
            EXPECT_THAT(wheel.rewardOneText->text, testing::HasSubstr(sector.prize));
        }
        Drive("until hidden \"Wheel Result\"");
        EXPECT_EQ(Data().totalCoin() - before, sector.coins);
        EXPECT_EQ(DataManager::getTurntableRewardMultiple(), sector.multiple);
        // Eight hours bring the spins back and let a won multiple run out. After X1.5 the next
        // case expects 1 again.
        Drive("clock 28800");
    }
}

TEST_F(DrawsTest, AHourOfMillionsShowsItsTwoDecimals) {
    OpenMenu();
    Data().boardArray()[0]->perEarning = 9114.446f;  // 32,812,006 coins an hour
    OpenPanel("Wheel");
    Spin(30);
    Drive("until visible \"Wheel Result\"\nwait 0.3");
    EXPECT_EQ(Find<MultipleCoinLuckDraw>().rewardTwoText->text, "32.81m");
    // The player begins with 10,000 coins, which the hour's 32,812,006 raise to 32,822,006.
    Drive("until hidden \"Wheel Result\"\nexpect coins == 32822006");
}

TEST_F(DrawsTest, ThreeSpinsAreRefilledEightHoursAfterTheFirst) {
    OpenMenu();
    OpenPanel("Wheel");
    for (int spin = 0; spin < 3; ++spin) {
        Spin(0);
        // Some ten minutes must pass between spins: after 590 seconds the button is still missing,
        // after 3000 more it is back while spins are left.
        Drive("until visible \"Wheel Result\"\nwait 3\nclock 590\nwait 0.1\nexpect buttons lacks Spin\nclock 3000");
    }
    // The jumps so far make 3 * 3590 + 17900 = 28,670 seconds, and the spins themselves add a few.
    // That is just short of the 28,800 in eight hours; 120 more go past it.
    Drive("clock 17900\nwait 0.1\nexpect texts contains (0/3)\nexpect buttons lacks Spin");
    Drive("clock 120\nwait 0.1\nexpect texts contains (3/3)\nexpect buttons contains Spin");
}

TEST_F(DrawsTest, CoinsWonAreStoredWithTheSpinAndPaidOnceWhenTheWheelIsLeftAtOnceOrTheGameQuitMidTurn) {
    OpenMenu();
    // Both figures are read before the first spin, as the payments change the total.
    const int64_t prize = MultipleCoinLuckDraw::SetRewardCoin(1), before = Data().totalCoin();
    OpenPanel("Wheel");
    Spin(30);
    Drive("until visible \"Wheel Result\"\ntap \"Wheel Page Back\"\nwait 0.3");
    EXPECT_EQ(Data().totalCoin(), before + prize);

    Drive("clock 600");
    OpenPanel("Wheel");
    Spin(30);
    // The wheel is still turning, yet the stored total already holds the second prize, so a quit
    // cannot lose it.
    EXPECT_EQ(Prefs::GetInt("vosk_coin"), before + 2 * prize) << "stored with the spin";
    Find<MultipleCoinLuckDraw>().OnApplicationQuit();
    EXPECT_EQ(Data().totalCoin(), before + 2 * prize);
    // Long enough for the turn to end, which must not pay the same prize again.
    Wait(8);
    EXPECT_EQ(Data().totalCoin(), before + 2 * prize);
}

class DrawTextsTest : public DrawsTest, public testing::WithParamInterface<const char*> {};

TEST_P(DrawTextsTest, Fit) {
    OpenMenu(GetParam());
    OpenPanel("Wheel");
    // Text is checked in four states: the wheel at rest, its result, the reels turning and the
    // board won. The waits let each page come up first.
    EXPECT_THAT(Ui::TextProblems(), IsEmpty());
    Spin(0);
    Drive("until visible \"Wheel Result\"\nwait 0.4");
    EXPECT_THAT(Ui::TextProblems(), IsEmpty());

    ShowLottery();
    Wait(0.4f);
    EXPECT_THAT(Ui::TextProblems(), IsEmpty());
    Drive("until visible \"Won Board\"\nwait 0.5");
    EXPECT_THAT(Ui::TextProblems(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, DrawTextsTest, testing::Values("KR", "JP", "CN", "TW", "EN"));
