/*
 * Rides whole levels and a ten-minute endless run through the driver, with the autopilot steering
 * or with nobody. Each test calls Launch first, since the later steps act on the launched game.
 * What a ride achieved is then read straight from the game's own objects.
 */
#include <malloc.h>

#include <set>

#include "driver/StartLevel.h"
#include "driver/autopilot/Autopilot.h"
#include "engine/base/Format.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/components/HealthBarComponent.h"
#include "game/progression/missions/MissionQuest.h"
#include "game/run/flow/LevelManager.h"
#include "support/GameTest.h"

namespace {

/// A level, and a seed that fixes its draws of segments, colours and penguins.
class EveryLevelTest : public GameTest, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(EveryLevelTest, AGoodRiderFinishesAndCanEarnEveryStar) {
    constexpr int kLeastRides = 2, kMostRides = 20;  // segments, penguins and landings come by chance
    const auto [level, seed] = GetParam();
    // Level 7 with seed 2 gives 702. Seeds stay far below 100, so no two cases share a number.
    Launch(Format("--seed {0}", level * 100 + seed));
    std::set<int> done;
    // Two rides are made even if the first earns everything. The set gathers missions over all
    // rides, so the three need not come from a single one.
    for (int ride = 0; ride < kMostRides && (ride < kLeastRides || done.size() < 3); ++ride) {
        StartLevel(*driver, level);
        Autopilot(*driver).RideToFinish();
        Wait(6);
        for (const int mission : MissionQuest::RunCounters()->GetSatr()) done.insert(mission);
    }
    EXPECT_THAT(done, testing::SizeIs(3));
}

// Range leaves out its upper end: levels 1 to 24 with seeds 1 to 3, 72 cases.
INSTANTIATE_TEST_SUITE_P(Level, EveryLevelTest, testing::Combine(testing::Range(1, 25), testing::Range(1, 4)),
                         [](const auto& info) {
                             return Format("{0}_seed{1}", std::get<0>(info.param), std::get<1>(info.param));
                         });

using LevelsTest = GameTest;

TEST_F(LevelsTest, ARiderWhoNeverSteersDoesNotFinishLevelEight) {
    Launch();
    for (int ride = 0; ride < 3; ++ride) {
        StartLevel(*driver, 8);
        driver->Until([] { return Autopilot::Hero() && Autopilot::Hero()->isDead; }, "his death", 200);
        EXPECT_FALSE(LevelManager::Instance().isFinish);
    }
}

TEST_F(LevelsTest, TenEndlessMinutesLeaveNothingBehind) {
    Launch("--scene \"Neo City\"");
    Autopilot pilot(*driver);
    // These two minutes let the counts settle before they are remembered; with the 480 single
    // seconds below they make ten.
    pilot.Ride(120);
    Drive("remember objects objects\nremember routines routines");
    const size_t heapBefore = mallinfo2().uordblks;
    for (int second = 0; second < 480; ++second) {
        pilot.Ride(1);
        // Refilled every second, so that lost health does not end the run before the final counts.
        Autopilot::Hero()->healthComponent->AddHealth(100);
    }
    Drive(
        "expect hero.dead == false\nexpect distance > 6000\n"
        "expect objects < $objects+150\nexpect routines < $routines+20");
    Drive("state");
    // A segment takes its colliders as it is first laid. A sanitizer's allocator reports no heap at all.
    if (heapBefore > 0) {
        EXPECT_LT(mallinfo2().uordblks, heapBefore * 1.15);
    }
}

}  // namespace
