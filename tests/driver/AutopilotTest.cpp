/*
 * Lets the autopilot ride the Arctic scene with ten seeds, and then a single hand-made segment
 * whose outcome is checked on the hero himself.
 */
#include "driver/autopilot/Autopilot.h"

#include "engine/base/Format.h"
#include "game/player/HeroTest.h"

namespace {

class ArcticSeedTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(ArcticSeedTest, IsRiddenToTheFinishOnOneLife) {
    Launch(Format("--scene Arctic --seed {0}", GetParam()));
    Drive("ride finish\nexpect lives == 3\nexpect distance >= 1499\nexpect hero.state == FlyState");
}

INSTANTIATE_TEST_SUITE_P(Ten, ArcticSeedTest, testing::Range(1, 11));

using AutopilotTest = HeroTest;

TEST_F(AutopilotTest, ItFetchesThePaintForAWallAndKeepsToABridge) {
    // The pit can be crossed only in the leftmost lane, and the last row leaves gaps in the second
    // and fourth.
    StartOn("15 ....B paint\n35 ACDAB blocks\n56 =xxxx pit\n85 A.A.A blocks");
    Wear('C');
    Autopilot(*driver).RideUntil([] { return Place().z > 195 || Hero().isDead; }, "the segment's end");
    EXPECT_FALSE(Hero().isDead);
    // Full health at the end, so staying alive is not enough.
    EXPECT_EQ(Health(), Hero().healthComponent->maxHealth);
    EXPECT_GE(Combo(), 1);
}

}  // namespace
