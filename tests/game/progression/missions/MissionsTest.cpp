/*
 * Tests how play is counted: chapter missions, one-time achievements, the stars of a level, and
 * daily and lasting statistics. Events or counter calls go in, and the tests read the slots,
 * records or coins that result. Managers and player data are shared by the whole game, so
 * EnterWith first puts known missions into the slots, and Restart shows what was really stored.
 */
#include <set>

#include "game/core/achievements/CwAchievementManager.h"
#include "game/data/manager/RunClock.h"
#include "game/progression/missions/AchievementManager.h"
#include "game/progression/missions/AchievementRules.h"
#include "game/progression/missions/MissionQuest.h"
#include "game/progression/missions/clsUserAchievement.h"
#include "support/GameDataTest.h"

using Kestrow::Achievement::AchievementManager;
using Kestrow::Event::AchievementDisplayEvent;
using Kestrow::Event::AchievementEvent;
using enum AchievementGameEventType;
using testing::ElementsAre;

namespace {

// Registers itself on construction and notes the progress at the moment of each toast. The number
// is copied because the event points to a mission that goes on changing.
struct Toasts : Tracked, Kestrow::Event::EventListener<AchievementDisplayEvent> {
    Toasts() { Kestrow::Event::EventManager::AddListener(*this); }
    void OnEvent(const AchievementDisplayEvent& event) override { shown.push_back(event.achievement->ProgressCurrent); }
    std::vector<float> shown;
};

class MissionsTest : public GameDataTest {
protected:
    static AchievementManager& Missions() { return AchievementManager::Instance(); }
    static const AchievementManager::MissionPtr& Slot(int slot) { return Missions().selectedAchievement[slot]; }

    // The chapter is made current first, since the slots loaded next are those of the current
    // chapter.
    void Enter(int chapterID) {
        data->PlayPurchasedChapter(chapterID);
        Missions().LoadSelectedAchievementList();
    }

    /// Enters the first chapter with these missions of its catalogue.
    void EnterWith(std::array<const char*, 3> ids) {
        // Entering fills the three slots, so it has to come before they are overwritten. An id
        // that the catalogue lacks leaves its slot empty.
        Enter(0);
        std::ranges::transform(ids, Missions().selectedAchievement.begin(),
                               [](const char* id) { return Missions().AchievementManagerContains(id); });
    }
};

TEST_F(MissionsTest, EventsAdvanceTheirMissionsWithToastsUpToTheTarget) {
    EnterWith({"fever", "coins", "time"});
    Toasts toasts;
    AchievementEvent::Raise(GetHeart);
    for (int fever = 0; fever < 3; ++fever) AchievementEvent::Raise(Fever);
    data->ObtainPenguinGold();
    data->ObtainGoldCoin();
    // The heart belongs to none of the three missions and makes no toast. The third fever makes
    // none either, as the mission was complete at 2. The two coin calls give a single toast, at
    // 500.
    EXPECT_THAT(toasts.shown, ElementsAre(1, 2, 500));

    RunClock clock;
    // 600 steps of the run clock amount to ten seconds.
    for (int step = 0; step < 600; ++step) clock.Step();
    EXPECT_NEAR(Slot(2)->ProgressCurrent, 10, 0.1f);
}

TEST_F(MissionsTest, ClearingPaysOnceCompactsAndRefills) {
    EnterWith({"fever", "combo", "bronze"});
    const int reward = Slot(0)->RewardPoints;
    AchievementEvent::Raise(Fever, 2);
    AchievementEvent::Raise(CompleteCombo, 7);
    AchievementEvent::Raise(GetBronzeCoin, 7);
    // The cleared mission is the only one left to pick, and must not come back cleared.
    Missions().Achievements = {Slot(0), Slot(1), Slot(2)};
    Missions().ClearCompletedAchievements();
    // The second call finds nothing cleared, so the reward is added once to the 10,000 coins at
    // the start.
    Missions().ClearCompletedAchievements();

    EXPECT_EQ(data->totalCoin(), 10000 + reward);
    // With the first slot cleared the others move up: combo from 1 to 0, bronze from 2 to 1.
    // Bronze keeps its 7, while the combo count starts again at 0.
    EXPECT_EQ(Slot(0)->AchievementID, "combo");
    EXPECT_EQ(Slot(0)->ProgressCurrent, 0);
    EXPECT_EQ(Slot(1)->ProgressCurrent, 7);
    EXPECT_FALSE(Slot(2)->IsClear());

    // The catalogue now holds just the three missions already in the slots, so nothing is left to
    // pick and the slot ends up empty.
    Missions().AddRandomMissionToSelectedSlot(2);
    EXPECT_FALSE(Slot(2));
}

TEST_F(MissionsTest, EachChapterKeepsItsOwnSlotsAcrossARestart) {
    EnterWith({"bronze", "silver", "gold"});
    AchievementEvent::Raise(GetSilverCoin, 7);
    Missions().ClearCompletedAchievements();
    for (int chapterID : {6, 7}) {
        Enter(chapterID);
        // The set also contains an empty pointer, so a size of 4 proves three missions that differ
        // and exist.
        EXPECT_EQ((std::set{Slot(0), Slot(1), Slot(2), AchievementManager::MissionPtr()}).size(), 4u);
    }
    Restart();
    Enter(0);
    EXPECT_EQ(Slot(1)->AchievementID, "silver");
    EXPECT_EQ(Slot(1)->ProgressCurrent, 7);
}

TEST_F(MissionsTest, TheBackendsRepliesFillThePlayerRecord) {
    EnterWith({"bronze", "silver", "no such mission"});
    data->SaveAllSelectedMission();
    // The record is filled by the reply and not by the call, so it is still empty here and
    // complete after the wait.
    EXPECT_FALSE(data->GetSelectedMission(1));
    Wait(0.2f);
    data->SaveUserData();
    Restart();
    EXPECT_EQ(data->GetSelectedMission(1)->AchievementID, "silver");
    EXPECT_FALSE(data->GetSelectedMission(2));

    data->gameVersion = Kestrow::GameVersion::NetWorkData;
    // The record has no mission for the third slot. Entering picks one, and the reply then writes
    // it into the record.
    Enter(0);
    Wait(0.2f);
    ASSERT_TRUE(Slot(2));
    EXPECT_EQ(data->GetSelectedMission(2)->AchievementID, Slot(2)->AchievementID);
}

TEST_F(MissionsTest, RunEventsUnlockTheirOneTimeAchievements) {
    using namespace Carrowen::Tools;
    Scene::Active().Add("Rules").Add<Carrowen::Pathwright::AchievementRules>();
    for (auto name : {CwGameEvent::kJump, CwGameEvent::kPauseOn}) CwEventManager::TriggerEvent(CwGameEvent(name));
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(CwAchievementManager::AchievementsList().empty());
    for (const CwAchievement& achievement : CwAchievementManager::AchievementsList()) {
        // The jump unlocks its achievement; the pause must unlock no other.
        EXPECT_EQ(achievement.UnlockedStatus, achievement.AchievementID == "aSmallStepForMan");
    }
}

TEST_F(MissionsTest, StarsStayEarnedTheLimitOnWrongBlocksAlike) {
    // Level 3 asks for the finish, two perfect landings, and at most ten wrong blocks.
    data->SetCurrChapterLevel(2);
    MissionQuestPlayerPrefs& counters = *MissionQuest::RunCounters();
    counters.fallground = 1;
    // Zero wrong blocks are within the limit, but that star is not given before the finish. One
    // perfect landing of two earns nothing either.
    EXPECT_EQ(counters.GetSatr().size(), 0u);
    counters.HowManyMeters = 1500;
    counters.fallground = 2;
    // Exactly ten is still within the limit.
    counters.Turnover = 10;
    counters.save();
    EXPECT_EQ(counters.GetSatr().size(), 3u);
    // Fresh counters for level 3 read the saved stars back, and level 2 has gained none.
    EXPECT_EQ(MissionQuestPlayerPrefs(3).GetSatr().size(), 3u);
    EXPECT_EQ(MissionQuest::Instance().GetMissData(3, true).GetSatr().size(), 3u);
    EXPECT_EQ(MissionQuestPlayerPrefs(2).GetSatr().size(), 0u);
}

TEST_F(MissionsTest, DailyCountersStartAgainAtMidnightAndStatisticsGoOn) {
    using namespace clsUserAchievement;
    const CumulativeAchievements daily{
        .id = 1, .taskType = CumulativeAchievements::kDaily, .statisticalClassification = kPerfectLandings, .value = 3};
    LogIn(1);
    LogIn(1);
    PerfectFlip(1);
    PerfectFlip(4);
    // Two calls count as two landings, whatever their arguments: 1 and 4 do not make 5.
    EXPECT_EQ(daily.Progress(), 2);
    EXPECT_TRUE(daily.IsReceiveDaily(true));

    // A whole day passes, so midnight is crossed whatever the hour. The daily progress and its
    // receipt are gone, while the mission still counts as accomplished.
    Drive("clock 86400");
    EXPECT_EQ(daily.Progress(), 0);
    EXPECT_FALSE(daily.IsReceiveDaily(false));
    EXPECT_TRUE(daily.Isaccomplish());
    // Days are counted, not logins: two on the first day made 1, and this one makes 2.
    EXPECT_EQ(LogIn(1), 2);
}

TEST_F(MissionsTest, StatisticsKeepMaximaAndSumTheStarsOfEveryLevel) {
    using namespace clsUserAchievement;
    Combo(30);
    Combo(12);
    for (int level : {1, 2, 4}) LevelStar(level, 2);
    // A worse result on level 4 does not lower its 2 stars, so the sum stays 3 * 2 = 6.
    LevelStar(4, 1);
    data->ObtainArtifact();
    data->characterArray[3]->level = 9;
    EXPECT_EQ(Read(kCombo), 30);
    EXPECT_EQ(Read(kStars), 6);
    EXPECT_EQ(Read(kGalleryPieces), 1);
    // Writing 9 straight into this character's data does not raise the statistic, which stays at
    // 1.
    EXPECT_EQ(Read(kCharacterLevel), 1);
}

}  // namespace
