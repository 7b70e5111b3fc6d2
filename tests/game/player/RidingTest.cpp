/*
 * Checks how the hero moves: his height and side limits on the snow, even drawing, steering by
 * finger and key, speed, contacts, death and revival. Each test starts a ride with StartOn, acts
 * through scripts, touches or direct changes to his components, and reads his place and velocity
 * after enough time has passed. Figures are in world units, with 9 a second as his speed at combo
 * 0.
 */
#include "engine/physics/Collider.h"
#include "game/core/Names.h"
#include "game/player/HeroTest.h"
#include "game/player/states/FlyState.h"
#include "game/run/flow/GameManager.h"

namespace {

using namespace Kestrow::State;
using RidingTest = HeroTest;

/// Counts how often the hero is reported to enter its trigger.
struct EntryCounter : Component {
    int entries = 0;
    // The comparison adds 1 for the player and 0 for anything else that enters.
    void OnTriggerEnter(Collider& other) override { entries += other.Object().tag == Tags::kPlayer; }
};

TEST_F(RidingTest, OnFlatGroundHeNeverLeavesTheSnowHoweverFastHeSwerves) {
    StartOn();
    // The hook checks after the frames the driver runs, also those inside a script. An ASSERT in
    // it leaves just the lambda, so the loop below has to look at HasFailure itself.
    driver->afterFrame = [] {
        ASSERT_TRUE(Hero().IsIn<FreeRunState>()) << Place().z;
        // His position is the centre of his collider, so on snow at height 0 it lies one radius
        // up.
        ASSERT_NEAR(Place().y, Hero().myCollider->Radius(), 0.02f) << Place().z;
        ASSERT_LE(std::abs(Place().x), Hero().MaxXPosition() + 0.001f);
    };
    while (Place().z < 600 && !HasFailure()) {
        Hero().feverComponent->ForceToGaugeFull();
        Drive("key Space\nkey Left 0.7\nkey Right 1.1\ndrag 500 500 40 500 0.1");
    }
}

TEST_F(RidingTest, HeIsDrawnEvenlyAlthoughStepsAndFramesDiffer) {
    StartOn();
    float z = Hero().Object().DrawPosition().z, cameraZ = View().Object().DrawPosition().z;
    for (int frame = 0; frame < 90; ++frame) {  // across a seam
        Step();
        const float now = Hero().Object().DrawPosition().z, cameraNow = View().Object().DrawPosition().z;
        // exchange hands back the last drawn z while storing the new one, so each frame's advance
        // is compared with 9 units a second times the frame's length.
        ASSERT_NEAR(now - std::exchange(z, now), 9 * Driver::kFrame, 0.004f) << frame;
        ASSERT_NEAR(cameraNow - std::exchange(cameraZ, cameraNow), 9 * Driver::kFrame, 0.008f) << frame;
    }
}

TEST_F(RidingTest, HeFollowsADragAtOnceAndStopsWhereTheFingerDoes) {
    StartOn();
    Finger(TouchPhase::Began);
    Wait(0.2f);
    EXPECT_EQ(Place().x, 0);

    Finger(TouchPhase::Moved, 120);
    Wait(2 * Driver::kFrame);
    EXPECT_GT(Place().x, 0.2f);
    Wait(0.35f);
    EXPECT_GT(Place().x, 1.75f);
    Wait(1);
    // The finger's offset maps to a fixed place, not to a speed: 120 units come to about 1.95,
    // where he also stays after the finger lifts.
    EXPECT_NEAR(Place().x, 120 / kSteeringSpan * 6.18f, 0.02f);

    Finger(TouchPhase::Ended, 120);
    Wait(0.5f);
    EXPECT_NEAR(Place().x, 1.95f, 0.02f);
}

TEST_F(RidingTest, AHeldKeyCrossesTheTrackInAboutASecondAndTheEdgeDoesNotStick) {
    StartOn();
    // Three seconds are far more than the way to the edge needs. Were the surplus stored, the 0.8
    // seconds back would not bring him past 1.
    Drive("key A 3");
    EXPECT_FLOAT_EQ(Place().x, Hero().MinXPosition());
    Drive("key Right 0.8");
    EXPECT_THAT(Place().x, testing::AllOf(testing::Gt(1), testing::Lt(3)));
    Drive("key D 0.45");
    EXPECT_NEAR(Place().x, Hero().MaxXPosition(), 0.1f);
}

TEST_F(RidingTest, HisSpeedRisesWithTheComboUpToThirty) {
    StartOn();
    // Each combo step adds 0.15: 15 gives 9 + 2.25 = 11.25, and 30 gives 13.5. At 99 the speed is
    // still that of 30.
    for (const auto& [combo, speed] : {std::pair{0, 9.0f}, {15, 11.25f}, {30, 13.5f}, {99, 13.5f}}) {
        Hero().colorComponent->ComboValue = combo;
        Wait(1);
        EXPECT_NEAR(Hero().Velocity().z, speed, 0.05f) << combo;
    }
}

TEST_F(RidingTest, AThinTriggerHearsOfHimOnceAtAnySpeedAndAThinWallHoldsHim) {
    StartOn();
    const auto addSheet = [](float z) -> BoxCollider& {
        auto& sheet = Scene::Active().Add("Sheet", {{0, 1, z}}).Add<BoxCollider>();
        sheet.size = {10, 4, 0.02f};
        sheet.SetTrigger(true);
        return sheet;
    };
    for (const float speed : {9.0f, 30.0f, 120.0f}) {
        std::vector<Ref<EntryCounter>> counters;
        // The odd spacing puts the sheets at differing points of his steps. At 120 he covers 2
        // units in a sixtieth of a second, a hundred times a sheet's thickness. The last stands 5
        // + 7 * 1.37 = 14.59 ahead, inside the 20 ridden.
        for (int i = 0; i < 8; ++i)
            counters.push_back(addSheet(Place().z + 5 + i * 1.37f).Object().Add<EntryCounter>());
        Hero().SetVelocity(kForward * speed);
        RideTo(Place().z + 20);
        for (const auto& counter : counters) EXPECT_EQ(counter->entries, 1) << speed;
    }

    const float wall = Place().z + 9;
    addSheet(wall).SetTrigger(false);
    Wait(0.5f);
    EXPECT_THAT(Place().z, testing::AllOf(testing::Gt(wall - 1), testing::Lt(wall)));
}

TEST_F(RidingTest, WithNoHealthLeftHeStopsIgnoresInputAndRevivesFlying) {
    StartOn();
    Hero().feverComponent->ForceToGaugeFull();
    Hero().healthComponent->OnHitDeadObstacle();
    Drive("wait 0.1\nkey Left 1\nkey Space\nwait 1.5");
    EXPECT_TRUE(Hero().isDead);
    EXPECT_EQ(Fever(), FeverType::NONE);
    EXPECT_EQ(Place().x, 0);
    EXPECT_LT(Length(Hero().Velocity()), 0.1f);
    // By now he has turned round to face against the track.
    EXPECT_LT(Hero().Object().Forward().z, -0.9f);

    Drive("until lives == 2");
    const int tricks = Hero().FlipTrickCount;
    Level().ReviveByAds();
    Step();
    EXPECT_TRUE(!Hero().isDead && Hero().IsIn<FlyState>());
    EXPECT_EQ(Health(), Hero().healthComponent->maxHealth);
    // Flying after a revival must not be counted as a trick.
    EXPECT_EQ(Hero().FlipTrickCount, tricks);
}

TEST_F(RidingTest, FallingIntoAPitCostsALifeAtOnceAndLeavesTheCameraBehind) {
    StartOn("30 xx=xx pit length=6");  // so short that he strikes its far wall
    Drive("key Left 1\nuntil hero.state == JumpState\nwait 1.1\nexpect hero.dead == true\nexpect lives == 2");
    EXPECT_EQ(Hero().FlipTrickCount, 0);
    EXPECT_LT(Place().y, -3);
    // The fall takes the life by itself, without emptying his health first.
    EXPECT_GT(Health(), 0);
    EXPECT_EQ(View().currentState, CameraState::IDLE);
}

}  // namespace
