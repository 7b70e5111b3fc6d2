/*
 * Rides tracks and a real level to check how a penguin appears, flees, jumps and is caught, and
 * what a catch pays. Tests of movement lay out a short track of their own and wait for a state of
 * the penguin. Tests of payment start level 1 and put the penguin into its caught state by hand,
 * so that the payout does not depend on how the chase goes.
 */
#include "driver/StartLevel.h"
#include "driver/autopilot/Autopilot.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Label.h"
#include "game/data/GameDataManager.h"
#include "game/player/components/HealthBarComponent.h"
#include "game/progression/missions/MissionQuest.h"
#include "game/run/penguins/PenguinAI.h"
#include "support/RideTest.h"

namespace {

using PenguinState = PenguinAI::State;

class PenguinTest : public RideTest {
protected:
    // Steps the game until a penguin is in the given state, for up to 200. The hero gains health
    // at every check, so a long wait cannot end with his death. He may not exist yet when the
    // first checks run, hence the test for null.
    PenguinAI& AwaitPenguin(PenguinState state) {
        const auto found = [&] {
            if (const auto* hero = Autopilot::Hero()) hero->healthComponent->AddHealth(100);
            const auto* penguin = Scene::Active().FindFirst<PenguinAI>();
            return penguin && penguin->currentState == state;
        };
        driver->Until(found, "a penguin", 200);
        return *Scene::Active().FindFirst<PenguinAI>();
    }
};

TEST_F(PenguinTest, OneShowsAtATimeAndThreeInAll) {
    LaunchTrack("20 x.... penguin\n30 ....x penguin");
    // Without the steady loss of health he can ride the whole 1,300 m, over which the track's two
    // penguin pieces are laid again and again.
    Hero().healthComponent->isAutoDecrease = false;
    int appearances = 0;
    for (size_t before = 0; Hero().Object().Position().z < 1300; Step()) {
        const size_t out = Scene::Active().FindAll<PenguinAI>().size();
        ASSERT_LE(out, 1u);
        // Counts only a rise in the number: 0 to 1 adds one, while staying at 1 or falling to 0
        // adds nothing.
        appearances += out > std::exchange(before, out);
    }
    EXPECT_EQ(appearances, 3);
}

TEST_F(PenguinTest, ItTakesFrightWeavesRoundBlocksAndCanBeCaught) {
    LaunchTrack("20 ..x.. penguin\n50 .AAA. blocks");
    Hero().healthComponent->isAutoDecrease = false;
    PenguinAI& penguin = AwaitPenguin(PenguinState::OnDetectionJump);
    const SceneObject& body = penguin.Object();
    // Noted before the chase, as the penguin must be back under this parent once it is caught.
    const SceneObject* home = body.Parent();
    const float start = body.Position().z;
    EXPECT_NEAR(start - Hero().Object().Position().z, 25, 0.5f);

    Autopilot pilot(*driver, {.usesFever = false});
    // The blocks are 30 m beyond the penguin's place, so at 29 m it is just in front of them. It
    // must by then be more than 2.3 m to the side, clear of the three middle lanes that they fill.
    pilot.RideUntil([&] { return body.Position().z > start + 29; }, "the blocks");
    EXPECT_GT(std::abs(body.Position().x), 2.3f);
    pilot.RideUntil([&] { return !body.ActiveSelf(); }, "the end of the chase");
    EXPECT_EQ(penguin.currentState, PenguinState::Catched);
    EXPECT_LT(body.Position().z - start, 120);
    EXPECT_TRUE(body.IsWithin(*home));
}

TEST_F(PenguinTest, APadThrowsItAndItRunsOn) {
    LaunchTrack("20 ..x.. penguin\n30 xxxxx pad");
    // The pad lies 10 m beyond the penguin. The same penguin is followed through the throw and
    // back down to the ground, where it has to run again.
    PenguinAI& penguin = AwaitPenguin(PenguinState::Jump);
    EXPECT_GT(penguin.Object().Position().y, 1.5f);
    AwaitPenguin(PenguinState::Run);
    EXPECT_LT(penguin.Object().Position().y, 0.6f);
}

// His run has ended, and may have been paid, or waits for a revive that places him again.
TEST_F(PenguinTest, ADeadHeroCatchesNone) {
    LaunchTrack("20 ..x.. penguin");
    PenguinAI& penguin = AwaitPenguin(PenguinState::Run);
    Level().KillCharacter(Hero(), true);
    // Puts the penguin right on the hero, where a living one would catch it.
    penguin.Object().SetPosition(Hero().Object().Position());
    Wait(0.1f);
    EXPECT_NE(penguin.currentState, PenguinState::Catched);
}

TEST_F(PenguinTest, ACatchPaysItsCargoAndCountsForTheLevel) {
    Launch();
    StartLevel(*driver, 1);
    Autopilot pilot(*driver);
    pilot.RideUntil([] { return Scene::Active().FindFirst<PenguinAI>(); }, "a penguin");
    PenguinAI& penguin = *Scene::Active().FindFirst<PenguinAI>();
    EXPECT_NE(penguin.carryType, PenguinAI::CarryType::Jewel) << "while paintings are incomplete";
    // Exactly one of the three cargo objects is showing; each flag adds 0 or 1.
    EXPECT_EQ(penguin.coinGO->ActiveSelf() + penguin.artifactGO->ActiveSelf() + penguin.jewelGO->ActiveSelf(), 1);

    Drive("remember coins runCoins\nremember jewels jewels");
    // One penguin is caught twice, each time with its cargo set by hand, so both payouts are seen
    // whatever it carried at first. That is also why the mission counts 2.
    for (const auto cargo : {PenguinAI::CarryType::Coin, PenguinAI::CarryType::Jewel}) {
        penguin.carryType = cargo;
        penguin.ChangeState(PenguinState::Catched);
    }
    Drive("expect runCoins == $coins+500\nexpect jewels == $jewels+1");
    EXPECT_EQ(MissionQuestPlayerPrefs(1).penguin, 2);
    EXPECT_FALSE(penguin.Object().ActiveSelf());
}

// The run's coins are banked at its end, with the penguin's among them: the balance has those once.
TEST_F(PenguinTest, ACoinCatchShowsWhatItPaysAndIsBankedOnceWithTheRun) {
    Launch("--language EN");
    // Stored before the level starts, so that the catch pays 250 and not the 500 that the test
    // above expects.
    Drive("store PenguinCoinAmount 250");
    StartLevel(*driver, 1);
    Autopilot pilot(*driver);
    pilot.RideUntil([] { return Scene::Active().FindFirst<PenguinAI>(); }, "a penguin");
    const SceneObject& headText = Hero().Object().At("Velocity Text");
    // The same label shows other amounts too. It has to be gone first, so that the text read below
    // can only come from the catch.
    pilot.RideUntil([&] { return !headText.ActiveSelf(); }, "the last amount shown to go");
    PenguinAI& penguin = *Scene::Active().FindFirst<PenguinAI>();

    Drive("remember balance coins\nremember run runCoins");
    penguin.ChangeState(PenguinState::Catched);
    // At this point only the run's coins have grown. The balance must wait for the end of the run,
    // or the 250 would be counted twice.
    Drive("expect runCoins == $run+250\nexpect coins == $balance");
    EXPECT_EQ(headText.Require<Label>().text, "+ 250 <sprite=5>");

    // The clear also pays the 1,000 of the missions that it ends.
    Drive("ride finish\nuntil tappable \"Home Btn\"\nremember run runCoins\nexpect coins == $balance+$run+1000");
}

}  // namespace
