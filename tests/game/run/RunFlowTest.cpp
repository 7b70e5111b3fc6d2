/*
 * Plays whole runs and checks what pausing, dying, reviving, finishing and changing scene leave
 * behind. Steps are given partly as text commands to the driver and partly as direct calls on the
 * game and level managers. Waits stand between them because countdowns, lost lives and scene
 * changes take time to settle. Results are read from the managers, the GUI and the saved data.
 */
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/BoardData.h"
#include "game/data/records/Chapter.h"
#include "game/data/records/UserData.h"
#include "game/player/components/ColorPlayerComp.h"
#include "game/player/components/HealthBarComponent.h"
#include "game/run/flow/GameManager.h"
#include "game/ui/run/GUIManager.h"
#include "support/RideTest.h"

namespace {

using Carrowen::Pathwright::GUIManager;
using Status = GameManager::GameStatus;

class RunFlowTest : public RideTest {
protected:
    static GameManager& Game() { return GameManager::Instance(); }
    static Kestrow::GameDataManager& Data() { return Kestrow::GameDataManager::Instance(); }

    // Launches only if no driver exists yet, so a second run in the same test still finds the
    // records the first one saved.
    void Play(int level) {
        if (!driver) Launch();
        Drive("level " + std::to_string(level) + "\nuntil status == GameInProgress");
    }

    /// Keeps the hero alive, wherever he rides.
    void RideUnharmedTo(float z) {
        driver->afterFrame = [] {
            if (LevelManager::IsExist() && Level().HasCharacter()) Hero().healthComponent->Restart();
        };
        RideTo(z);
        driver->afterFrame = {};
    }

    // With true the life goes at once; with false it goes about three seconds later.
    static void Fall() { Level().KillCharacter(Hero(), true); }
};

TEST_F(RunFlowTest, ThePauseCountsDownCanBeInterruptedAndForgetsSlowMotion) {
    LaunchTrack();
    RideTo(100);
    Time::SetScale(0.3f);
    Game().Pause();
    // The second pause must not take the stopped clock for the speed to return to, or the
    // countdown would end at scale 0 and not 0.3.
    Game().Pause();
    const float z = Hero().Object().Position().z;
    Game().UnPauseByCountdown();
    Wait(1.5f);
    EXPECT_EQ(Game().Status, Status::GameInProgress);
    EXPECT_EQ(GUIManager::Instance().CountdownText->text, "2");

    // Pausing 1.5 s into the three-second countdown cancels it, so five more seconds pass without
    // the run resuming.
    Game().Pause();
    Wait(5);
    EXPECT_EQ(Game().Status, Status::Paused);
    EXPECT_FALSE(GUIManager::Instance().CountdownText->Object().ActiveInHierarchy());
    Game().UnPauseByCountdown();
    Wait(2.9f);
    EXPECT_EQ(Hero().Object().Position().z, z);
    Wait(0.2f);
    EXPECT_EQ(Time::Scale(), 0.3f);
    Game().UnPause();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RunFlowTest, ADeathReportedTwiceCostsOneLifeAndARevivedHeroFindsHisSegmentRestored) {
    LaunchTrack("20 ..g.. coins\n80 xxxxx pit length=20");
    RideTo(140);
    Level().KillCharacter(Hero(), false);
    // The first report has yet to take its life, so this one is dropped, although true would
    // otherwise take one immediately.
    Level().KillCharacter(Hero(), true);
    Wait(3);
    EXPECT_EQ(Game().CurrentLives, 3);
    Wait(0.2f);
    EXPECT_EQ(Game().CurrentLives, 2);
    EXPECT_EQ(Game().Status, Status::LifeLost);

    // He died at 140, so he returns to 100, where that segment starts, and the coins are laid
    // again.
    Level().ReviveByAds();
    EXPECT_EQ(Hero().Object().Position(), Vec3(0, 3, 100));
    EXPECT_EQ(Game().Status, Status::GameInProgress);
    EXPECT_TRUE(Pieces("coins").at(0)->ActiveInHierarchy());

    driver->Until([] { return Hero().isDead; }, "the fall");
    EXPECT_NEAR(Hero().Object().Position().y, -4, 0.3);
    EXPECT_EQ(Game().CurrentLives, 1) << "a fall costs its life at once";
    // Lives have gone from 3 to 2 to 1, so the next fall takes the last and ends the game.
    Level().ReviveByJewel();
    Fall();
    EXPECT_EQ(Game().Status, Status::GameOver);
}

TEST_F(RunFlowTest, AGameOverRecordsTheBestDistanceWhichTheNextRunMarks) {
    Play(1);
    EXPECT_FALSE(Level().newRecordInstance);
    driver->SetVideo(Driver::Video::None);
    RideUnharmedTo(150);
    Fall();
    EXPECT_EQ(Game().Status, Status::LifeLost);  // while the note that there is no video shows
    Drive("until status == GameOver");
    const int best = Data().GetHighDistance(0);
    EXPECT_NEAR(best, 150, 1);

    Play(1);
    EXPECT_EQ(Level().newRecordInstance->Position(), Vec3(0, 2, best));
}

TEST_F(RunFlowTest, TheFinishRecordsTheClearWinsItsBoardOnceAndCarriesTheRunOn) {
    Play(1);
    RideUnharmedTo(1502);
    ASSERT_TRUE(Level().isFinish);
    // A death after the finish costs nothing: the wait of 5.2 s is longer than the delay after
    // which a life would go.
    Level().KillCharacter(Hero(), false);
    Wait(5.2f);
    EXPECT_EQ(Game().CurrentLives, 3);
    EXPECT_TRUE(GUIManager::Instance().UIWinCanvas->ActiveInHierarchy());
    EXPECT_TRUE(Data().userData()->GetSelectedChapter()->IsClear());
    EXPECT_EQ(Data().userData()->optionalMaxLevel, 1);
    EXPECT_TRUE(Data().GetCurrLevelIsUnlock(2));
    ASSERT_EQ(LevelManager::obtainedBoards.size(), 1);
    EXPECT_TRUE(LevelManager::obtainedBoards[0]->isBuy);

    // Two lives differ from the three of a new run, so the checks in Seoul can tell a carried run
    // from a fresh one.
    Game().SetLives(2);
    Hero().colorComponent->ComboValue = 17;
    Level().GotoNextLevel();
    Level().GotoNextLevel();
    EXPECT_EQ(LevelManager::obtainedBoards.size(), 1);
    Drive("until scene Seoul\nwait 0.2");
    EXPECT_EQ(Data().userData()->GetSelectedChapter()->MySceneName(), "Seoul");
    EXPECT_EQ(Game().CurrentLives, 2);
    EXPECT_EQ(Hero().colorComponent->ComboValue, 17);
    EXPECT_TRUE(Data().isFirstDie()) << "each chapter counts its own revivals";
}

TEST_F(RunFlowTest, TheLoadingScreenRunsItsCallbackOnceAndAPausedRunLeavesWithTimeFlowing) {
    LaunchTrack();
    RideTo(60);
    Scenes::Register("Next", [](Scene&) {});
    Game().Pause();
    std::vector<std::string> calledIn;
    Level().GotoLevel("Next", [&] { calledIn.push_back(Scenes::ActiveName()); });
    Wait(0.1f);
    EXPECT_EQ(Scenes::ActiveName(), "LoadingScreen");
    Drive("until scene Next");
    // Loading again without a callback shows that the first was dropped after its call; otherwise
    // calledIn would hold two entries.
    LoadingSceneManager::LoadScene("Next");
    Drive("until scene LoadingScreen\nuntil scene Next");
    EXPECT_THAT(calledIn, testing::ElementsAre("LoadingScreen"));
}

}  // namespace
