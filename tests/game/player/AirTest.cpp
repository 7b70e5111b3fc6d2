/*
 * Puts the hero into the air by pads, gliders, rockets, rails or direct calls, and checks how he
 * is steered, how he comes down and what the landing pays. Where a test needs a piece on the
 * track, a line of text gives its distance, lanes and kind to StartOn or LaunchTrack. Time then
 * advances through Wait, Drive and the Until helpers, so the durations are part of what is tested.
 * The landing limits and the rail path are plain functions and are tested without a running game.
 */
#include "engine/physics/Collider.h"
#include "game/player/HeroTest.h"
#include "game/player/states/FlyCenterState.h"
#include "game/player/states/FlyState.h"
#include "game/player/states/LandingJudgement.h"
#include "game/player/states/LineRunState.h"
#include "game/player/states/MinigameState.h"
#include "game/player/states/RocketState.h"
#include "game/run/track/TolvriderSpawner.h"

namespace {

using namespace Kestrow::State;
using AirTest = HeroTest;
using TrickType = SnowBoardPlayer::TrickType;

TEST(LandingTest, EachLimitBelongsToTheWorseJudgementAndABoardWidensThem) {
    using enum TrickType;
    // Without a bonus the limits are 75, 90 and 145, and a tilt exactly on one gets the worse
    // judgement. A bonus moves them up by its own size: with 10, a tilt of 84 is still perfect and
    // 155 is the first Oops.
    const std::tuple<float, float, TrickType> cases[]{{74.9f, 0, PERFECT}, {75, 0, GREAT},    {90, 0, GOOD},
                                                      {145, 0, OPPS},      {84, 10, PERFECT}, {99, 10, GREAT},
                                                      {154, 10, GOOD},     {155, 10, OPPS}};
    for (const auto& [tilt, bonus, type] : cases) EXPECT_EQ(JudgeTilt(tilt, bonus), type) << tilt << " + " << bonus;
}

TEST_F(AirTest, AFingerDoublesTheFlipsAndEachScoresOnce) {
    StartOn("20 xxxxx pad");
    for (const int flips : {1, 2}) {
        // The key is pressed and not released, so it stays down through the second jump.
        if (flips == 2) Input::FeedKey(Key::Up, true);
        // The counters run on from one pass to the next, so each jump is measured against its own
        // start.
        const int tricks = Hero().FlipTrickCount, score = Hero().FlipTrickScore, coins = RunCoins();
        UntilIn<JumpState>();
        UntilLanded();
        Wait(2);
        EXPECT_EQ(JumpState::LastFlipDegree(), 360 * flips);
        EXPECT_EQ(Hero().FlipTrickCount - tricks, flips + 1);  // and the landing
        EXPECT_EQ(Hero().FlipTrickScore - score, flips == 1 ? 1 + 2 : 3 + 4);
        EXPECT_GT(RunCoins(), coins);
    }
}

TEST_F(AirTest, TheLandingIsJudgedByHowHeComesDown) {
    struct Landing {
        float up;  // m/s, which decides how far he turns
        JumpRotateType axis;
        const char* shown;
    };
    StartOn();
    // A weaker push means less time to turn before the snow. The flat spin around Y uses the same
    // 3.8 as the Oops but must bring no judgement at all, which the empty text stands for.
    for (const auto& [up, axis, shown] : {Landing{6.6f, JumpRotateType::XAxis, "Perfect"},
                                          {5.4f, JumpRotateType::XAxis, "Great"},
                                          {4.8f, JumpRotateType::ZAxis, "Good"},
                                          {3.8f, JumpRotateType::XAxis, "Oops"},
                                          {3.8f, JumpRotateType::YAxis, ""}}) {
        SCOPED_TRACE(shown);
        const std::string_view judged = shown;
        Hero().healthComponent->Restart();
        // Makes room below the maximum, or the healing of a perfect landing could not be seen.
        Hero().healthComponent->AddHealth(-60);
        const float health = Health();
        Hero().JumpByAreaEffector({0, up, 12}, false, false, axis);
        UntilLanded();

        EXPECT_EQ(Fever(), judged == "Perfect" ? FeverType::RIGHT_ON_FEVER : FeverType::NONE);
        EXPECT_EQ(Health() > health, judged == "Perfect");
        // He is pushed off at 12 forward, and an Oops is the one landing that may bring him below
        // 6.
        EXPECT_EQ(Hero().Velocity().z < 6, judged == "Oops");
        Wait(0.4f);
        EXPECT_NEAR(Place().y, Hero().myCollider->Radius(), 0.02f);
        // An empty `judged` equals none of the four, so after the flat spin each of them must be
        // hidden.
        for (const char* text : {"Perfect", "Great", "Good", "Oops"}) {
            EXPECT_EQ(Driver::FindVisible(text) != nullptr, judged == text) << text;
        }
        // Lets the text and the fever of this landing run out, or the next case would find them.
        Wait(3);
    }
}

TEST_F(AirTest, APadThrowsHimAgainWhenHeComesDownOnIt) {
    StartOn();
    Hero().JumpByAreaEffector({0, 6, 10}, false, false, JumpRotateType::None);
    driver->Until([] { return Hero().Velocity().y < 0 && Place().y < 0.8f; }, "his fall");
    const auto jump = Hero().CurrentState();
    // Comes while he is falling and still in the jump state, just above the snow. The state stays
    // the same one, so it is the height half a second later that proves the second throw.
    Hero().JumpByAreaEffector({0, 6, 10}, false, false, JumpRotateType::None);
    Wait(0.5f);
    EXPECT_EQ(Hero().CurrentState(), jump);
    EXPECT_GT(Place().y, 2);
    // With no rotation axis he must still be upright after both throws.
    EXPECT_GT(Hero().Object().Up().y, 0.99f);
}

TEST_F(AirTest, ATrickPadSlowsTimeUntilTheLandingAndRefusesFever) {
    StartOn("20 xxxxx trick up=14");
    UntilIn<MinigameState>();
    // The gauge is full, so the refused key press can only be due to the trick.
    Hero().feverComponent->ForceToGaugeFull();
    Drive("key Space\nwait 4.2\nexpect timeScale == 0.5\nexpect hero.fever == None");
    EXPECT_EQ(View().currentState, CameraState::ACROBATIC_JUMP);
    // Time is on its way back up before the landing: just above 0.5 here, and exactly 1 once he is
    // down. The camera has already returned to following him.
    Drive("wait 0.7\nexpect timeScale > 0.5\nexpect timeScale < 0.6");
    EXPECT_EQ(View().currentState, CameraState::FOLLOW);
    UntilLanded();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AirTest, TheFirstFlightCannotBeSteeredAndEndsInAFlatSpin) {
    LaunchTrack();
    Drive("key Right 3.5");
    // Exact on purpose: 3.5 seconds of steering must not move him at all.
    EXPECT_EQ(Place().x, 0);
    EXPECT_NEAR(Place().y, FlyState::flyYPosition, 0.05f);
    UntilIn<JumpState>();
    EXPECT_EQ(JumpState::jumpRotateType, JumpRotateType::YAxis);
    EXPECT_EQ(Fever(), FeverType::RIGHT_ON_FEVER);
}

TEST_F(AirTest, AGliderIsSteeredWithinItsOwnBoundsForFourSeconds) {
    StartOn("20 ..x.. glider");
    UntilIn<FlyState>();
    // Longer than he needs to reach the bound at 3, and just short of the end of the glide. The
    // 0.3 seconds further down bring the total to 4.1, past its four seconds.
    Drive("key Right 3.8");
    EXPECT_EQ(Fever(), FeverType::FLY_FEVER);
    EXPECT_NEAR(Place().x, 3, 0.01f);
    EXPECT_NEAR(Place().y, FlyState::flyYPosition, 0.05f);
    EXPECT_TRUE(Hero().AlbatrossBody->ActiveSelf() && !Hero().BoardParentGO->ActiveSelf());
    Wait(0.3f);
    EXPECT_TRUE(Hero().IsIn<JumpState>());
    EXPECT_TRUE(!Hero().AlbatrossBody->ActiveSelf() && Hero().BoardParentGO->ActiveSelf());
    EXPECT_FALSE(Hero().myCollider->IsTrigger());
}

TEST_F(AirTest, TheCentredFlightIsLowAndSteeredByHolding) {
    StartOn();
    Hero().StartCenterFly();
    Drive("key Left 1");
    EXPECT_TRUE(Hero().IsIn<FlyCenterState>());
    EXPECT_NEAR(Place().y, 3, 0.05f);
    // Beyond the 3 at which the glider is stopped, so this flight has wider bounds.
    EXPECT_LT(Place().x, -3);
    UntilIn<JumpState>();
}

TEST_F(AirTest, LettingGoEndsTheSteeringOfTheCentredFlight) {
    StartOn();
    for (const char* steer : {"key Left 0.1", "drag 270 500 250 500 0.1"}) {
        SCOPED_TRACE(steer);
        // Zeroes x and keeps y and z, so both ways of steering start from the middle.
        Hero().Object().SetPosition(Place() * Vec3(0, 1, 1));
        Hero().StartCenterFly();
        Drive(steer);
        const float let = Place().x;
        EXPECT_LT(let, -0.3f);
        Wait(1);
        EXPECT_GT(Place().x, let - 1.5f);  // what is left of the smoothed push
        const float rest = Place().x;
        Wait(1);
        // The first second after letting go may still carry him up to 1.5 on, but in the next one
        // he has to be at rest.
        EXPECT_NEAR(Place().x, rest, 0.2f);
        UntilIn<JumpState>();
        UntilLanded();
        Wait(1);
    }
}

TEST_F(AirTest, ARocketComesDownInTheMiddleFarAheadAndOnTheSnow) {
    StartOn("20 x.... rocket");
    // Takes him to the outer lane where the rocket lies, so that the x of 0 at the landing shows
    // he was brought back to the middle.
    Drive("key Left 1");
    UntilIn<RocketState>();
    const float start = Place().z;
    EXPECT_EQ(View().currentState, CameraState::ROCKET);
    // A flight asked for during the rocket must be ignored. Three seconds later he has to be in
    // the same state and high up.
    Hero().StartFly(false, false);
    Wait(3);
    EXPECT_TRUE(Hero().IsIn<RocketState>());
    EXPECT_GT(Place().y, 40);

    UntilLanded();
    EXPECT_NEAR(Place().z - start, 183, 3);
    EXPECT_NEAR(Place().x, 0, 0.01f);
    EXPECT_EQ(View().currentState, CameraState::FOLLOW);
    // Looks at every frame of the half second after the landing, so a single frame below the snow
    // or in another state is caught.
    driver->afterFrame = [] { ASSERT_TRUE(Hero().IsIn<FreeRunState>() && Place().y > 0.25f) << Place().y; };
    Wait(0.5f);
}

TEST_F(AirTest, ARocketLandsWithoutTheFlipOfTheJumpBeforeIt) {
    StartOn();
    // A flip landed perfectly, which the rocket must not pay again, and a flat spin, which must not hide its landing.
    for (const auto& [up, axis] : {std::pair{6.6f, JumpRotateType::XAxis}, {3.8f, JumpRotateType::YAxis}}) {
        SCOPED_TRACE(static_cast<int>(axis));
        Hero().JumpByAreaEffector({0, up, 12}, false, false, axis);
        UntilLanded();
        Wait(3);
        const int tricks = Hero().FlipTrickCount, score = Hero().FlipTrickScore;
        Hero().StartRocket();
        UntilIn<RocketState>();
        UntilLanded();
        // The landing itself counts as one trick but scores nothing. A higher score would mean
        // that the earlier flip was paid again.
        EXPECT_EQ(Hero().FlipTrickCount - tricks, 1);
        EXPECT_EQ(Hero().FlipTrickScore - score, 0);
        Wait(0.4f);
        EXPECT_TRUE(Driver::FindVisible("Perfect") || Driver::FindVisible("Great") || Driver::FindVisible("Good"));
        Wait(3);
    }
}

TEST_F(AirTest, AHeroHighOnARocketStillCrossesTheFinishLine) {
    LaunchTrack("80 ..x.. rocket", [](ChapterParts& parts) { parts.spawner.DistanceToEnd = 300; });
    // He must not die of the steady drain before he reaches the finish.
    Hero().healthComponent->isAutoDecrease = false;
    RideTo(170);
    UntilIn<RocketState>();
    // The rocket carries him about 183 on. Boarding before 200, say at 190, he would come down
    // near 373, so he is still in the air at 300.
    ASSERT_LT(Place().z, 200);
    driver->Until([] { return Level().isFinish || Hero().isDead; }, "the finish", 30);
    EXPECT_TRUE(Level().isFinish);
    EXPECT_FALSE(Hero().isDead);
    EXPECT_GT(Place().y, 20);  // he is still on the rocket as he crosses
}

TEST_F(AirTest, ARailPullsHimOntoItsLineAtHisOwnSpeedAndThrowsHimIntoARoll) {
    StartOn("20 ..x.. rail");
    // Moves him off the middle first, so the rail has something to pull him back from. The key
    // press afterwards must not take him off its line.
    Drive("drag 270 500 300 500 0.3");
    UntilIn<LineRunState>();
    Drive("key Right 0.6");
    EXPECT_NEAR(Place().x, 0, 0.001f);
    const float z = Place().z;
    Wait(0.5f);
    // 4.5 in half a second is his speed of 9.
    EXPECT_NEAR(Place().z - z, 4.5f, 0.25f);
    UntilIn<JumpState>();
    EXPECT_EQ(JumpState::jumpRotateType, JumpRotateType::ZAxis);
    // What is left forward of a speed of 9 when it is turned up by 45 degrees, about 6.36.
    EXPECT_NEAR(Hero().Velocity().z, 9 / std::sqrt(2.0f), 0.01f);
    UntilLanded();
}

TEST(RailPathTest, ItJoinsTheRailAtTheNearestPointAndThereIsNonePastTheEnd) {
    const std::vector<Vec3> nodes{{0, 1, 10}, {0, 1, 20}, {3, 1, 24}};
    // Starting 4 before the first node, the path is the way to it, then 10 along the first stretch
    // and 5 along the slanted one, whose sides are 3 and 4.
    EXPECT_FLOAT_EQ(LineRunState::BuildPath({0, 1, 6}, nodes)->Length(), 4 + 10 + 5);

    const BezierPath joined = LineRunState::BuildPath({1, 1, 15}, nodes).value();
    EXPECT_NEAR(joined.Length(), 1 + 5 + 5, 0.01f);
    // PointAt takes a distance along the path. The nearest point of the rail is 1 to the side, so
    // he is on it after 1, and a distance beyond the total of 11 gives the last node.
    EXPECT_LT(Distance(joined.PointAt(1), {0, 1, 15}), 0.01f);
    EXPECT_EQ(joined.PointAt(100), nodes.back());
    // His z equals that of the last node, and there is no path although the rail is still 3 to the
    // side.
    EXPECT_FALSE(LineRunState::BuildPath({0, 1, 24}, nodes));
}

}  // namespace
