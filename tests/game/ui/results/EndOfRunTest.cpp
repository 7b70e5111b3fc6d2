/*
 * Plays runs to their end by death, by the finish, through the pause screen, by closing the game
 * or by a kill, and checks what each leaves on the screen and in the save. The tests steer the
 * game with line-by-line scripts given to Drive and with taps on the driver, then compare the
 * managers and the stored Prefs with sums they work out themselves. A fresh --dev save holds 10000
 * coins, so the expected balances start from that figure. Tests of what survives a restart launch
 * twice on one --save-dir. Missions that a run cleared are read before the closing screen opens,
 * since opening it banks them and refills their slots.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <functional>

#include "driver/DriverOptions.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "game/core/language/LanguageManager.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/BoardData.h"
#include "game/data/records/UserData.h"
#include "game/data/store/DataManager.h"
#include "game/data/store/MyPlayerPrefs.h"
#include "game/player/components/CollectorComponent.h"
#include "game/player/components/ColorPlayerComp.h"
#include "game/player/effects/Board.h"
#include "game/progression/gallery/InGameGalleryUI.h"
#include "game/progression/missions/AchievementEvent.h"
#include "game/progression/missions/AchievementManager.h"
#include "game/progression/missions/AchievementUIListItem.h"
#include "game/progression/missions/DailyTaskClass.h"
#include "game/progression/missions/MissionQuest.h"
#include "game/progression/missions/MissionQuestPlayerPrefs.h"
#include "game/progression/missions/clsUserAchievement.h"
#include "game/run/flow/GameManager.h"
#include "game/ui/menu/MainUITransition.h"
#include "game/ui/menu/MenuOffers.h"
#include "game/ui/results/GameOverUIManager.h"
#include "game/ui/results/InGameUIRewardCanvas.h"
#include "game/ui/results/RunResults.h"
#include "game/ui/results/UIWinCanvas.h"
#include "game/ui/run/PauseUIData.h"
#include "support/RideTest.h"

namespace {

using Kestrow::DataManager;
using Kestrow::Achievement::AchievementManager;
using Kestrow::Achievement::AchievementUIListItem;
using Kestrow::UI::GameOverUIManager;
using Kestrow::UI::UIWinCanvas;

// The helpers work on the driver that Launch sets up, so a launch has to come first. PlayAndKill
// launches in the child alone, and the parent must call Launch for itself afterwards.
class EndOfRunTest : public RideTest {
protected:
    static Kestrow::GameDataManager& Data() { return Kestrow::GameDataManager::Instance(); }
    static AchievementManager& Missions() { return AchievementManager::Instance(); }

    // Leaves the hero alive and some way into the level, so that a test can end the run as it
    // likes. No save folder is passed here; tests that read a save back launch with options of
    // their own.
    void StartLevel(int level) {
        Launch("--dev --language EN");
        Drive("level " + std::to_string(level) + "\nride 9");
    }

    /// Also checks the screen in every language.
    void TapWhenReady(const std::string& button) {
        // The wait lets the screen settle before its texts are measured.
        Drive("until tappable \"" + button + "\"\nwait 0.4");
        for (const std::string_view language : LanguageManager::kLanguages) {
            // Nothing sets the language back, so the last entry of kLanguages stays in force after
            // the call. Each language also takes a frame, so the tap comes that many frames after
            // the button was ready.
            LanguageManager::SetLanguage(language);
            Step();
            EXPECT_THAT(Ui::TextProblems(), testing::IsEmpty()) << "beside " << button << " in " << language;
        }
        driver->Tap(button);
    }

    /// Plays in a process of its own, which then ends as a kill would: no quitting hooks, no closing of the save.
    void PlayAndKill(const std::string& options, const std::function<void()>& play) {
        // A failed fork gives -1, which skips this branch; waitpid then finds no child and the
        // first assertion below fails.
        if (const pid_t child = fork(); child == 0) {
            // Stays 1 until play has returned, so an exception from Launch or from the script
            // reaches the parent as a failed exit.
            int status = 1;
            try {
                Launch(options);
                play();
                status = 0;
            } catch (const std::exception& error) {
                std::cerr << error.what() << '\n';
            }
            // Unlike exit or a return, _exit runs no static destructors and no atexit handlers,
            // and the driver is never destroyed. What the save holds afterwards is what the game
            // had written while it was running.
            _exit(status);
        }
        int status = 1;
        ASSERT_EQ(waitpid(-1, &status, 0) > 0, true);
        // The raw wait status is 0 just for a normal exit with code 0, so a child that crashed on
        // a signal fails here too.
        ASSERT_EQ(status, 0);
    }

    /// Presses next, and what an interstitial puts in its way, and waits for the next chapter's ride.
    void GoOn(const std::string& scene) {
        // Taken before the first tap, because the second goes to the same spot when the button may
        // no longer be tappable. The point is dereferenced unchecked, so the button must already
        // be tappable when GoOn is called.
        const Vec2 next = *Driver::TapPoint("next Button");
        TapWhenReady("next Button");
        driver->Tap(next);
        Drive("until scene " + scene + "\nuntil status == GameInProgress");
    }

    /// Clears a mission in its slot, as riding would.
    static int Clear(int slot) {
        // Sets the progress directly, without raising an achievement event, and returns the reward
        // for the caller to add to the balance it expects. The slot must hold a mission; an index
        // out of range throws.
        const auto& mission = Missions().selectedAchievement.at(slot);
        mission->ProgressCurrent = mission->ProgressTarget;
        return mission->RewardPoints;
    }

    // A cover counts once its alpha is exactly 0, so a piece that is still fading does not count
    // yet.
    static int UncoveredPieces() {
        return std::ranges::count_if(InGameGalleryUI::Instance().pieceImageCover,
                                     [](const Ref<Image>& cover) { return cover->color.a == 0; });
    }
};

TEST_F(EndOfRunTest, ShowsEachBoardThenEachPieceThenTheGameOver) {
    StartLevel(1);
    // Two boards and two pieces are handed to the run, so each kind of screen has to come up twice
    // and a leftover of the first would show in the second.
    LevelManager::obtainedBoards = {Data().GetBoardByID(20), Data().GetBoardByID(21)};
    Data().ObtainArtifact();
    Data().ObtainArtifact();
    Drive("key K");
    TapWhenReady("Count Btn");

    TapWhenReady("Reward OK Btn");
    EXPECT_EQ(Data().userData()->selectedBoardIndex, 20);
    Drive("until tappable \"Reward OK Btn\"");
    const SceneObject& screen = Scene::Active().FindFirst<InGameUIRewardCanvas>()->Object();
    // Inactive objects are searched too: the first board must be gone from the screen, not merely
    // hidden behind the second.
    EXPECT_EQ(screen.GetAllInChildren<Board>(Inactive::Include).size(), 1u);
    TapWhenReady("Reward OK Btn");
    EXPECT_EQ(Data().userData()->selectedBoardIndex, 21);

    // The first piece is dismissed before it is uncovered, which must not uncover anything of the second.
    TapWhenReady("Piece Continue Btn");
    // The two waits bracket the uncovering: nothing may change up to 0.9 seconds after this count,
    // and by 1.2 seconds exactly one more cover must be clear. A timer left over from the
    // dismissed first piece would break one of the two checks.
    const int before = UncoveredPieces();
    Wait(0.9f);
    EXPECT_EQ(UncoveredPieces(), before);
    Wait(0.3f);
    EXPECT_EQ(UncoveredPieces(), before + 1);
    TapWhenReady("Piece Continue Btn");

    Drive("until tappable \"Over Home Btn\"");
    TapWhenReady("Score Btn");
    TapWhenReady("Snapshot Btn");
    TapWhenReady("Share Close Btn");
    EXPECT_EQ(Data().GetHighDistance(0), Data().GetDistance());
}

TEST_F(EndOfRunTest, ThePieceThatCompletesAPaintingSendsThePlayerToTheGalleryForItsReward) {
    StartLevel(1);
    const auto& paintings = Data().userData()->GetSelectedChapter()->galleryImageList;
    for (const auto& painting : paintings) {
        // With everything else collected, the one piece cleared below is the only one left for
        // ObtainArtifact to give, which makes the painting that gets completed certain.
        for (const auto& piece : painting->pieceList) piece->isCollected = true;
    }
    paintings[1]->pieceList[3]->isCollected = false;
    Data().ObtainArtifact();
    // The 1.2 seconds are as long as the uncovering of a piece is given in the test above, so the
    // last cover is clear when it is counted.
    Drive("video none\nkey K\nuntil tappable \"Piece Continue Btn\"\nwait 1.2");
    EXPECT_EQ(UncoveredPieces(), std::ssize(paintings[1]->pieceList));
    const InGameGalleryUI& panel = InGameGalleryUI::Instance();
    // A completed painting whose reward is still open shows the claim panel and neither of the two
    // panels that tell whether a reward was got.
    EXPECT_TRUE(panel.Completed->ActiveSelf());
    EXPECT_FALSE(panel.NotCompleted->ActiveSelf());
    EXPECT_TRUE(panel.ClaimPanel->ActiveSelf());
    EXPECT_FALSE(panel.NotRewardGotPanel->ActiveSelf());
    EXPECT_FALSE(panel.RewardGotPanel->ActiveSelf());
    TapWhenReady("Piece Continue Btn");
    EXPECT_FALSE(paintings[1]->isRewardGot);  // taken in the gallery
}

TEST_F(EndOfRunTest, TheCountRunsOutInFiveSecondsAndTheFourthFruitlessPressEndsItSooner) {
    StartLevel(1);
    // Checks on both sides of the limit: 4.8 seconds after the death the count still runs, and at
    // 5.1 it is over.
    Drive("key K\nwait 4.8\nexpect status == LifeLost\nwait 0.3\nexpect status == GameOver");

    Drive("level 1\nride 5\nkey K\nwait 0.5\nvideo none");
    // The status is checked before each press, so the first three are shown to leave the count
    // running. The fourth has its result checked after the loop, well before five seconds could
    // have ended the count by themselves.
    for (int press = 1; press <= 4; ++press) {
        Drive("expect status == LifeLost");
        driver->Tap("Revive Btn");
    }
    Drive("expect status == GameOver");
}

TEST_F(EndOfRunTest, AFinishPaysAndStoresItsStarsAndNextCarriesTheRunIntoSeoul) {
    StartLevel(1);
    Drive("ride finish");
    // Summed before the screen opens, because by then the slots hold the next missions and the
    // cleared ones can no longer be read from them.
    int rewards = 0;
    for (int slot = 0; slot < AchievementManager::kSlotCount; ++slot) {
        if (Missions().selectedAchievement[slot]->IsClear())
            rewards += Missions().selectedAchievement[slot]->RewardPoints;
    }
    Drive("until tappable \"next Button\"");
    const int earned = Data().ingameTotalCoin();
    EXPECT_EQ(Prefs::GetInt("vosk_coin"), 10000 + earned + rewards) << "with the missions that the run cleared";
    const int stars = static_cast<int>(MissionQuest::Instance().GetMissData(1).GetSatr().size());
    EXPECT_GE(stars, 1);
    // The stored value is 1 for the pass plus one for each star, so a clear with two stars stores
    // 3.
    EXPECT_EQ(Prefs::GetInt("max_level_1"), 1 + stars);
    EXPECT_EQ(Data().GetHighDistance(0), 1500);

    // The point is kept for a second tap, which gets past an interstitial that may cover the
    // button after the first.
    const Vec2 next = *Driver::TapPoint("next Button");
    TapWhenReady("next Button");
    driver->Tap(next);
    Drive("until scene Seoul\nuntil status == GameInProgress");
    EXPECT_EQ(Data().GetCurrLevel(), 2);
    // The same sum as before the change of scene: carrying the run on must not pay it again.
    EXPECT_EQ(Prefs::GetInt("vosk_coin"), 10000 + earned + rewards);
    EXPECT_EQ(Hero().colorComponent->ComboValue, LevelManager::maintainedData.value().comboCount);
    // The board that the clear granted travels with the run and has not been announced yet. The
    // death below is what brings up its reward screen, and accepting it equips the board.
    ASSERT_EQ(LevelManager::obtainedBoards.size(), 1u);

    Drive("video none\nkey K\nwait 2");
    TapWhenReady("Reward OK Btn");
    EXPECT_EQ(Data().GetEquipedBoard()->name, "WHITE LAND");
}

TEST_F(EndOfRunTest, GoingHomeFromAFinishKeepsTheClear) {
    StartLevel(1);
    Drive("ride finish");
    TapWhenReady("Home Btn");
    // The run's coins are back at zero, so nothing of the finished ride is left to be paid later.
    Drive("until scene main_runtime\nexpect prefs.vosk_player_data.selectedLevelIndex == 1\nexpect runCoins == 0");
    EXPECT_TRUE(Data().GetBoardByID(20)->isBuy);  // won, and not announced after some later death
    EXPECT_THAT(LevelManager::obtainedBoards, testing::IsEmpty());
}

TEST_F(EndOfRunTest, AfterTheLastLevelComesTheFirst) {
    // The level after 24 wraps round to level 1 in the first chapter, while the clear of 24 itself
    // must still be stored.
    StartLevel(24);
    Drive("ride finish");
    TapWhenReady("next Button");
    Drive("until scene Arctic\nuntil status == GameInProgress");
    EXPECT_EQ(Data().GetCurrLevel(), 1);
    EXPECT_EQ(Data().userData()->selectChapterID, 0);
    EXPECT_GE(Prefs::GetInt("max_level_24"), 1);
}

TEST_F(EndOfRunTest, TheGalleryButtonOpensTheGalleryOnceTheMenuIsThere) {
    StartLevel(1);
    // With no video on offer, the wait lets the game over sequence move on to its buttons.
    Drive("video none\nkey K\nwait 2");
    TapWhenReady("Gallery Btn");
    Drive("until scene main_runtime\nwait 3");
    EXPECT_EQ(MainUITransition::CURRENT_OVERLAY, MainUITransition::GALLERY);
}

TEST_F(EndOfRunTest, OnlyNextCarriesTheRunAndEachChapterRiddenWithoutARevivalCountsOnce) {
    StartLevel(1);
    Drive("key K\nuntil tappable \"Revive Btn\"\ntap \"Revive Btn\"\ntap 270 650\nuntil status == GameInProgress");
    // The finish sequence takes about five seconds; 5.2 reaches past it, to the screen with the
    // next button that GoOn needs.
    Drive("ride finish\nwait 5.2");
    EXPECT_EQ(Prefs::GetInt("accumulativeOne_Life"), 0) << "a revival spoils the chapter";

    GoOn("Seoul");
    // A fresh run starts with three lives, as the end of this test checks. One went on the
    // revival, so next hands on the other two.
    EXPECT_EQ(GameManager::Instance().CurrentLives, 2);
    Drive("ride finish\nwait 5.2");
    EXPECT_EQ(Prefs::GetInt("accumulativeOne_Life"), 1) << "a chapter reached by next counts as well";
    EXPECT_EQ(DailyTaskClass().oneLife, 1);

    TapWhenReady("Home Btn");
    Drive("until scene main_runtime\nlevel 1\nuntil status == GameInProgress");
    // Going home drops the carried state, so the new run starts with full lives and no combo.
    EXPECT_FALSE(LevelManager::maintainedData);
    EXPECT_EQ(GameManager::Instance().CurrentLives, 3);
    EXPECT_EQ(Hero().colorComponent->ComboValue, 0);
}

TEST_F(EndOfRunTest, AFinishReachedIsKeptWhenThePlayerLeavesBeforeTheScreen) {
    StartLevel(1);
    // Pausing straight after the finish leaves before the closing screen could open, so whatever
    // is stored below was stored without it.
    Drive("ride finish\ntap \"Pause Btn\"\nuntil tappable \"Pause Home Btn\"\ntap \"Pause Home Btn\"\ntap 150 799");
    Drive("until scene main_runtime");
    EXPECT_TRUE(Data().GetChapterLevel(0)->isPass);
    EXPECT_EQ(Data().userData()->optionalMaxLevel, 1);
    EXPECT_TRUE(Data().GetCurrLevelIsUnlock(2));
    EXPECT_EQ(Prefs::GetInt("accumulativeNumber_Of_Customs_Clearance"), 1);
    EXPECT_EQ(Prefs::GetInt("accumulativeComplete_Innings"), 1);
    EXPECT_EQ(Prefs::GetInt("accumulativeOne_Life"), 1);
    EXPECT_EQ(Data().GetHighDistance(0), 1500);
}

TEST_F(EndOfRunTest, EveryWayOutOfTheFinishSequencePaysOnceWhatItsScreenWould) {
    struct Way {
        const char* name;
        // A script for Drive. An empty one does nothing, and the driver.reset() that follows then
        // closes the game while it is still paused.
        const char* leave;  // from the pause screen; none is closing the game there
    };
    for (const Way& way :
         {Way{"home", "tap \"Pause Home Btn\"\ntap 150 799\nuntil scene main_runtime"},
          Way{"restart", "tap \"Restart Btn\"\ntap 390 799\nuntil status == GameInProgress"}, Way{"quit", ""}}) {
        SCOPED_TRACE(way.name);
        // A new folder for each way, so that no round starts with the coins or stars of the one
        // before.
        const TemporaryFolder folder;
        const std::string options = "--dev --language EN --save-dir " + (folder.Path() / "save").string();
        Launch(options);
        // Level 2 has a star for a thousand coins, which the run's coins earn only doubled by the wheel.
        DataManager::setTurntableRewardMultiple(2);
        // Storing the present time starts the wheel's window, without which the multiple of 2
        // would not count.
        DataManager::setTurntableRewardCountDown(std::to_string(WallClock::Now()));
        Drive("level 2\nride until distance >= 1400");
        // The run's coins are set by hand late in the ride, so little can be added before the
        // finish. With 600 coins the star for a thousand is missed, while doubled they make 1200
        // and earn it; the assertion on run below makes sure the plain count stays short.
        Data().CionMoveToZero();
        Data().ObtainCoinReward(600);
        Drive("ride finish\nwait 0.4\nkey Escape\nuntil tappable \"Pause Home Btn\"");
        const int run = Data().ingameTotalCoin();
        ASSERT_LT(run, 1000);
        int rewards = 0, cleared = 0;
        for (const auto& mission : Missions().selectedAchievement) {
            if (!mission || !mission->IsClear()) continue;
            rewards += mission->RewardPoints;
            ++cleared;
        }
        Drive(way.leave);
        // Ends the game in the orderly way, so that the launch below reads what the chosen way out
        // had stored.
        driver.reset();

        Launch(options);
        // The wheel doubles the run's coins but not the mission rewards: a run of 640 coins with
        // 30 in rewards gives 10000 + 1280 + 30 = 11310.
        EXPECT_EQ(Prefs::GetInt("vosk_coin"), 10000 + 2 * run + rewards);
        EXPECT_EQ(Prefs::GetInt("totalCompleteAchievement"), cleared);
        // Finishing level 2 once brings this to 2, where finishing level 1 leaves it at 1.
        EXPECT_EQ(Prefs::GetInt("accumulativeNumber_Of_Customs_Clearance"), 2);
        Drive("level 1");
        const MissionQuestPlayerPrefs& counters = MissionQuest::Instance().GetMissData(2);
        EXPECT_TRUE(counters.IsTask(14)) << "the coin star";
        EXPECT_EQ(Prefs::GetInt("max_level_2"), 1 + std::ssize(counters.GetSatr()));
        EXPECT_TRUE(Data().GetChapterLevel(1)->isPass);
        EXPECT_TRUE(Data().GetCurrLevelIsUnlock(3));
        driver.reset();
    }
}

// A save may hold a multiple that the wheel never gave, or one whose ten minutes are over: the clear, the menu's badge,
// the game over and its double then count the run's coins once, and no payment takes any.
TEST_F(EndOfRunTest, AMultipleThatTheWheelCannotGivePaysAsNone) {
    struct Case {
        float stored;
        bool windowRuns;
        // The factor that the screens must apply, which is 1 for a stored value that is not one of
        // the wheel's or whose window is over.
        int pays;
    };
    // The wheel's sectors give 1.5, 2 and 5; a multiple between them was never won.
    for (const Case& wheel :
         {Case{-5, true, 1}, Case{1e38f, true, 1}, Case{std::nanf(""), true, 1}, Case{0.5f, true, 1},
          Case{3.5f, true, 1}, Case{2, false, 1}, Case{2, true, 2}, Case{5, true, 5}}) {
        SCOPED_TRACE(Format("{0} with the window {1}", wheel.stored, wheel.windowRuns ? "running" : "over"));
        const TemporaryFolder folder;
        Launch("--dev --language EN --save-dir " + (folder.Path() / "save").string());
        DataManager::setTurntableRewardMultiple(wheel.stored);
        // The stored time is the present for a running window and -1 for one that is over.
        DataManager::setTurntableRewardCountDown(wheel.windowRuns ? std::to_string(WallClock::Now()) : "-1");
        MyPlayerPrefs::HaveSeenNewBoard.Set(true);  // the menu is not to equip the board that the clear grants
        Drive("level 1");
        // A board with a bonus of its own would multiply the coins as well and upset the sums
        // below, so the test stops here if one is equipped.
        ASSERT_EQ(Data().GetEquipedBoard()->CoinAdition, 1);

        Drive("ride finish");
        int rewards = 0;
        for (const auto& mission : Missions().selectedAchievement) {
            if (mission && mission->IsClear()) rewards += mission->RewardPoints;
        }
        Drive("until tappable \"Home Btn\"");
        // The factor applies to the run's coins, and the mission rewards are added unmultiplied:
        // 240 coins at 5 are shown as 1200, and the balance also grows by the rewards.
        const int cleared = Data().ingameTotalCoin() * wheel.pays;
        EXPECT_EQ(Scene::Active().FindFirst<UIWinCanvas>()->Ciontext->text, Format("{0:n0}", cleared));
        EXPECT_EQ(Prefs::GetInt("vosk_coin"), 10000 + cleared + rewards);
        driver->Tap("Home Btn");
        Drive("until scene main_runtime\nwait 1.1");
        // The badge is read while the window runs; a stored value that the wheel cannot give must
        // show there as X1.
        if (wheel.windowRuns) {
            EXPECT_EQ(Scene::Active().FindFirst<MenuOffers>()->LuckyMultiplesText->text, Format("X{0}", wheel.pays));
        }

        Drive("level 1\nride 5\nvideo none\nkey K\nuntil visible \"Game Over Screen\"\nwait 1.2");
        // Here the coins for completed missions are part of the sum that the factor multiplies, as
        // in the figure the screen shows.
        const int died = (Data().ingameTotalCoin() + Data().missionCompleteCoinReward()) * wheel.pays;
        EXPECT_EQ(Scene::Active().FindFirst<GameOverUIManager>()->ObtainCoins->text, Format("{0:n0}", died));
        // Read after the screen has paid and before the video doubles it. The double adds the same
        // amount once more: if the screen paid 200, the balance grows by another 200, whatever the
        // factor was.
        const int beforeTheDouble = Prefs::GetInt("vosk_coin");
        Drive("video watch\nuntil buttons contains \"Double Btn\"\ntap \"Double Btn\"\nuntil visible Doubled");
        EXPECT_EQ(Prefs::GetInt("vosk_coin"), beforeTheDouble + died);
        driver.reset();
    }
}

// Coins bursting from a flip, and coins that a magnet pulls in, are still on their way when the run ends; a dead hero
// sliding on with the magnet would take more. The screen pays the run's coins as it opens, and they must not grow.
TEST_F(EndOfRunTest, CoinsStillOnTheirWayWhenARunEndsAreInWhatItsScreenPays) {
    struct Way {
        const char* name;
        const char* before;  // rides to a moment just before the run ends
        const char* end;
    };
    for (const Way& way :
         {Way{"game over", "ride 9", "key K\nuntil tappable \"Revive Btn\"\nvideo skip\ntap \"Revive Btn\""},
          Way{"level clear", "ride finish\nwait 4.8", ""}}) {
        SCOPED_TRACE(way.name);
        StartLevel(1);
        Drive(way.before);
        // The magnet and the coins of the flip are started right before the end, so that coins are
        // in flight when the run stops.
        Hero().collecterComponent->StartMagneticAndEffect(0);
        Hero().FlipTrick(9, "");
        const int balance = Prefs::GetInt("vosk_coin");
        Drive(way.end);
        // Steps frame by frame and stops at the payment, so that the count read next is the one
        // the screen paid for. The limit of 600 frames turns a payment that never comes into a
        // failed assertion instead of an endless loop.
        for (int frame = 0; frame < 600 && Prefs::GetInt("vosk_coin") == balance; ++frame) Step();
        ASSERT_NE(Prefs::GetInt("vosk_coin"), balance) << "the screen pays as it opens";
        const int paidFor = Data().ingameTotalCoin();
        Wait(4);
        EXPECT_EQ(Data().ingameTotalCoin(), paidFor);
        // Without this, a run that ended with no coins would pass the comparison above and prove
        // nothing.
        EXPECT_GT(paidFor, 0);
        driver.reset();
    }
}

// The pause screen's ways out bank the run's coins of that moment, and leave the scene with its flights.
TEST_F(EndOfRunTest, CoinsStillOnTheirWayWhenTheGamePausesAreInWhatItsWaysOutBank) {
    StartLevel(1);
    Hero().FlipTrick(9, "");
    Drive("tap \"Pause Btn\"\nuntil tappable \"Pause Home Btn\"");
    // Read while the game stands still, with the coins of the flip still in the air; the figure
    // must already include them.
    const int banked = Data().ingameTotalCoin();
    // Going on instead, and ending there, lets them land without the hero taking any more.
    Drive("tap \"Resume Btn\"\nuntil timeScale > 0");
    // Killed as soon as time runs again, so the hero collects nothing more. The coins in flight
    // then land during the wait, and the total has to come out at the figure that the pause screen
    // would have banked.
    Level().KillCharacter(Hero(), true);
    Wait(2);
    EXPECT_EQ(Data().ingameTotalCoin(), banked);
}

TEST_F(EndOfRunTest, EveryEndOfARunBanksItsMissionsOnce) {
    StartLevel(1);
    Drive("ride finish\nuntil tappable \"Home Btn\"");
    const int cleared = Prefs::GetInt("totalCompleteAchievement");
    EXPECT_EQ(cleared, 3) << "banked as the screen opens";
    EXPECT_GT(Prefs::GetInt("totalCollectStars"), 0);
    const int banked = Data().totalCoin();
    TapWhenReady("Home Btn");
    Drive("until scene main_runtime");
    EXPECT_EQ(Data().totalCoin(), banked) << "nothing is paid twice";

    Drive("level 1\nride 5");
    // One mission more than the finish banked, with its reward kept for the balance expected
    // below.
    const int reward = Clear(1);
    Drive("video none\nkey K\nuntil visible \"Game Over Screen\"");
    EXPECT_EQ(Prefs::GetInt("totalCompleteAchievement"), cleared + 1) << "banked as the screen opens";
    EXPECT_EQ(Prefs::GetInt("vosk_coin"), banked + RunResults::Earnings(Data().ingameTotalCoin()) + reward);
    const auto rows = Scene::Active().FindAll<AchievementUIListItem>();
    // Rows are matched by the slot they show, since the order in which FindAll returns them is not
    // relied on.
    const auto row = std::ranges::find(rows, 1, &AchievementUIListItem::selectedAchievementIndex);
    ASSERT_NE(row, rows.end());
    EXPECT_EQ((*row)->BackgroundProgress->fillAmount, 1) << "the screen still shows the mission that it ended";
    Drive("until tappable \"Over Home Btn\"");
    const int paidAtTheOpening = Data().totalCoin();
    driver->Tap("Over Home Btn");
    Drive("until scene main_runtime");
    EXPECT_EQ(Prefs::GetInt("totalCompleteAchievement"), cleared + 1);
    EXPECT_EQ(Data().totalCoin(), paidAtTheOpening) << "nothing more as the player leaves";
    // One key for each mission banked: three from the finish and one from the game over make four.
    EXPECT_EQ(Data().totalKeys(), cleared + 1);

    Drive("level 1\nride 9\ntap \"Pause Btn\"\nuntil tappable \"Pause Home Btn\"");
    const PauseUIData& totals = *Scene::Active().FindFirst<PauseUIData>();
    EXPECT_EQ(totals.totalCompleteAchievement->text, std::to_string(cleared + 1));
    EXPECT_EQ(totals.totalCollectStars->text, std::to_string(Prefs::GetInt("totalCollectStars")));
}

TEST_F(EndOfRunTest, AKillInTheFinishSequenceLeavesTheLevelAsItWasNotPassedAndUnpaid) {
    const TemporaryFolder folder;
    const std::string options = "--dev --language EN --save-dir " + (folder.Path() / "save").string();
    // Two seconds into the finish sequence the status is still GameInProgress, so the process ends
    // after the finish but before anything has been paid.
    PlayAndKill(options, [&] { Drive("level 1\nride finish\nwait 2\nexpect status == GameInProgress"); });

    Launch(options);
    EXPECT_EQ(Prefs::GetInt("totalCompleteAchievement"), 0) << "its missions neither";
    Drive("level 1");
    EXPECT_EQ(Data().totalCoin(), 10000);
    EXPECT_FALSE(Data().GetChapterLevel(0)->isPass);
    EXPECT_EQ(Data().userData()->optionalMaxLevel, 0);
}

TEST_F(EndOfRunTest, AKillOnAClosingScreenKeepsWhatItPaidAndTheMissionsItEnded) {
    struct Screen {
        const char* name;
        const char* ride;
        const char* close;
    };
    // Must outlive the loop, because the second Screen keeps a bare pointer into this string.
    const std::string over = "key K\nuntil tappable \"Revive Btn\"\nvideo skip\ntap \"Revive Btn\"";
    for (const Screen& screen :
         {Screen{"Level Clear Screen", "ride finish", ""}, Screen{"Game Over Screen", "ride 25", over.c_str()}}) {
        SCOPED_TRACE(screen.name);
        const TemporaryFolder folder;
        const std::string options = "--dev --language EN --save-dir " + (folder.Path() / "save").string();
        // The child's memory is lost with it, so it writes what it saw to a file for the parent to
        // check against. The file holds each cleared mission with its reward, a dash, the
        // earnings, and then the missions in the slots, as in "a 30 b 20 - 400 c d e".
        const std::filesystem::path shownFile = folder.Path() / "shown";
        PlayAndKill(options, [&] {
            Drive("level 1\n" + std::string(screen.ride));
            std::ofstream shown(shownFile);
            // Written before the closing screen opens; the second pass over the slots, after it
            // has opened, records the missions that took their places.
            for (const auto& mission : Missions().selectedAchievement) {
                if (mission && mission->IsClear())
                    shown << mission->AchievementID << ' ' << mission->RewardPoints << ' ';
            }
            Drive(screen.close + Format("\nuntil visible \"{0}\"", screen.name));
            shown << "- " << RunResults::Earnings(Data().ingameTotalCoin());
            for (const auto& mission : Missions().selectedAchievement) shown << ' ' << mission->AchievementID;
            shown.close();
            // The process ends a tenth of a second after the screen shows, so the payment and the
            // new missions must have been stored by then.
            Wait(0.1f);
        });

        std::vector<std::string> clearedIDs, slots;
        int rewards = 0, earned = 0;
        std::ifstream shown(shownFile);
        // Reads pairs of mission and reward up to the dash, which the loop itself consumes; the
        // earnings come next, and the rest are slots. For the line above this gives rewards of 50
        // and earnings of 400, so a balance of 10450. The IDs must hold no blanks, as the reading
        // splits at them.
        for (std::string id; shown >> id && id != "-";) {
            int reward = 0;
            shown >> reward;
            clearedIDs.push_back(id);
            rewards += reward;
        }
        shown >> earned;
        for (std::string id; shown >> id;) slots.push_back(id);
        // If the ride cleared no mission, the checks on rewards and on replaced slots would pass
        // without testing anything.
        ASSERT_FALSE(clearedIDs.empty());

        Launch(options);
        EXPECT_EQ(Prefs::GetInt("vosk_coin"), 10000 + earned + rewards);
        EXPECT_EQ(Prefs::GetInt("totalCompleteAchievement"), std::ssize(clearedIDs));
        Drive("level 1");
        std::vector<std::string> stored;
        for (const auto& mission : Missions().selectedAchievement) {
            ASSERT_TRUE(mission);
            // A mission still cleared after the restart could be paid a second time.
            EXPECT_FALSE(mission->IsClear());
            stored.push_back(mission->AchievementID);
        }
        EXPECT_EQ(stored, slots) << "as the screen left them";
        driver.reset();
    }
}

TEST_F(EndOfRunTest, AStarOnceEarnedStaysThroughLaterRunsOfTheLevel) {
    // Level 3 asks for the finish, two perfect landings, and at most ten wrong blocks.
    StartLevel(3);
    Drive("ride finish\nuntil tappable \"Home Btn\"");
    // A copy, so that later runs of the level can be compared with the stars of this first one.
    const std::vector<int> earned = MissionQuest::Instance().GetMissData(3).GetSatr();
    const int stars = Prefs::GetInt("max_level_3");
    ASSERT_THAT(earned, testing::Contains(37));
    EXPECT_EQ(stars, 1 + std::ssize(earned));
    TapWhenReady("Home Btn");

    // Leaving a run halfway, with the level's tasks not yet met, must not take stars away either.
    Drive("until scene main_runtime\nlevel 3\nride 9\ntap \"Pause Btn\"\nuntil tappable \"Pause Home Btn\"");
    driver->Tap("Pause Home Btn");
    Drive("tap 150 799\nuntil scene main_runtime");
    EXPECT_EQ(MissionQuest::Instance().GetMissData(3).GetSatr(), earned);

    Drive("level 3\nride 3");
    // Set to 50 against the level's limit of ten, so that this finish on its own falls short of
    // what the first one earned. The stored stars must not shrink to those of the latest run.
    MissionQuest::RunCounters()->Nowturnover = 50;
    Drive("ride finish\nuntil tappable \"Home Btn\"");
    EXPECT_EQ(MissionQuest::Instance().GetMissData(3).GetSatr(), earned);
    EXPECT_EQ(Prefs::GetInt("max_level_3"), stars);
    EXPECT_EQ(clsUserAchievement::LevelStar(0, 0), stars);
}

TEST_F(EndOfRunTest, QuittingInARunPaysWhatIsClearedAndKeepsWhatCarriesOver) {
    using enum AchievementGameEventType;
    const TemporaryFolder folder;
    const std::string options = "--dev --language EN --save-dir " + (folder.Path() / "save").string();
    Launch(options);
    Drive("level 1\nride 9");
    // Puts known missions in the slots in place of the ones the game chose, so that the events
    // below have a certain effect.
    std::ranges::transform(std::array{"fever", "combo", "bronze"}, Missions().selectedAchievement.begin(),
                           [](const char* id) { return Missions().AchievementManagerContains(id); });
    const int reward = Missions().selectedAchievement[0]->RewardPoints;
    // Two fevers complete the first mission, while seven combos leave the second one under way.
    Kestrow::Event::AchievementEvent::Raise(Fever, 2);
    Kestrow::Event::AchievementEvent::Raise(CompleteCombo, 7);
    Kestrow::Event::AchievementEvent::Raise(GetBronzeCoin, 7);
    const int coins = Data().totalCoin();
    // Quits in the middle of the run through the orderly close, which is what has to pay the
    // cleared mission and store the progress of the others.
    driver.reset();

    Launch(options);
    EXPECT_EQ(Prefs::GetInt("vosk_coin"), coins + reward);
    EXPECT_EQ(Prefs::GetInt("totalCompleteAchievement"), 1);
    Drive("level 1");
    // The first slot starts from nothing after its mission was paid, while the unfinished one in
    // the second keeps its 7.
    EXPECT_EQ(Missions().selectedAchievement[0]->ProgressCurrent, 0);
    EXPECT_EQ(Missions().selectedAchievement[1]->ProgressCurrent, 7);
}

}  // namespace
