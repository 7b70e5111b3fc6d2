/*
 * Plays scripted keys, drags and raw touches into the game and checks what reaches the hero, the
 * clock and the view. Ride tests bring the hero onto the snow first, then mix Drive scripts with
 * direct looks at the same live scene, so each step builds on the state left by the one before.
 * The last test needs no ride and feeds a lone touch dispatcher.
 */
#include "game/player/HeroTest.h"
#include "game/player/input/SwipePadHandler.h"
#include "game/player/input/TouchInputManager.h"
#include "game/player/states/AcrobaticJump.h"
#include "game/player/states/StateStack.h"
#include "game/run/theme/ThemeManager.h"

namespace {

using namespace Kestrow::State;
using Kestrow::SwipePadHandler;
using HeroInputTest = HeroTest;

TEST_F(HeroInputTest, ThePhotoModeStopsTimeOrbitsByDragAndPutsTheViewBack) {
    StartOn();
    const Quat view = View().Object().Rotation();
    Drive("key C\nwait 0.4\nexpect timeScale == 0");
    const Vec3 place = Place();
    // With a full gauge, a Space that got through could start a fever, so None shows that the key
    // is ignored here.
    Hero().feverComponent->ForceToGaugeFull();
    Drive("drag 100 500 370 500 0.5\nkey Space\nwait 0.2\nexpect hero.fever == None");
    EXPECT_NEAR(Angle(View().Object().Rotation(), view), 50, 1);
    EXPECT_EQ(Place(), place);

    Drive("key Escape\nwait 0.4\nexpect timeScale == 1\nexpect status == GameInProgress");
    EXPECT_LT(Angle(View().Object().Rotation(), view), 0.1f);
    // The drag moved the view by 50 degrees but must not be replayed as steering once time runs.
    EXPECT_EQ(Place().x, 0);
}

TEST_F(HeroInputTest, AFallAsThePhotoModeOpensLeadsToTheReviveOfferWithTimeRunning) {
    StartOn("30 xx=xx pit length=14");
    // He is already deep in the pit when C is pressed, so the lost life has to win over the
    // stopped clock.
    Drive(R"(key Left 1
        until hero.position.1 < -3.3
        key C
        wait 1
        expect status == LifeLost
        expect timeScale == 1)");
    EXPECT_FALSE(Driver::FindVisible("Back Btn"));
}

TEST_F(HeroInputTest, KeysCannotSetTimeRunningOrStopItBehindAScreen) {
    LaunchTrack();
    // Before the start there is no run to pause, so Escape must leave the clock alone.
    Drive("key Escape\nwait 0.1\nexpect status == BeforeGameStart\nexpect timeScale == 1");
    RideTo(95);
    Hero().feverComponent->ForceToGaugeFull();
    Drive(R"(key Escape
        key C
        wait 0.5
        key C
        key Space
        wait 0.5
        expect status == Paused
        expect timeScale == 0
        expect hero.fever == None
        key Escape
        until timeScale == 1)");
    Hero().healthComponent->OnHitDeadObstacle();
    Drive(
        "until status == LifeLost\nkey Escape\nkey C\nwait 0.5\nexpect status != GameInProgress\nexpect timeScale == "
        "1");
}

TEST_F(HeroInputTest, SwipePromptsPayTheRightSwipeWithAColourAndEndAtAWrongOneOrAfterFour) {
    using enum SwipePadHandler::SwipeState;
    StartOn();
    // Outside an acrobatic jump the input manager would end the series at once.
    Scene::Active().Find("Input Manager")->SetActive(false);
    SwipePadHandler& pad = SwipePadHandler::Instance();
    AcrobaticJump jump(Hero(), true);
    // The hooks stand in the order of the SwipeState values, so a prompt's number picks its own
    // swipe. The remainder lets asked + 1 wrap: 3 + 1 becomes 0, again a wrong direction.
    const auto swipe = [&](int direction) {
        const std::array hooks{&PlayerState::LeftStart, &PlayerState::RightStart, &PlayerState::UpStart,
                               &PlayerState::DownStart};
        (jump.*hooks[direction % 4])();
    };

    pad.StartSwipeHandling();
    for (int prompt = 0; prompt < 4; ++prompt) {
        ASSERT_TRUE(pad.promptSeriesActive) << prompt;
        const int asked = static_cast<int>(pad.currentState);
        swipe(asked);
        swipe(asked + 1);  // too late to count
        EXPECT_EQ(Hero().colorComponent->myColorSet.id, ThemeManager::Instance().GetShuffledId(asked));
        Wait(0.8f);
    }
    EXPECT_FALSE(pad.promptSeriesActive);
    // The slow motion outlasts the fourth prompt; the pad hides itself once time is back to full
    // speed.
    EXPECT_EQ(Time::Scale(), 0.5f);
    Wait(2.5f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(pad.Object().ActiveSelf());

    pad.StartSwipeHandling();
    swipe(static_cast<int>(pad.currentState) + 1);
    EXPECT_FALSE(pad.promptSeriesActive);
}

TEST_F(HeroInputTest, TheDispatcherReportsOffsetsFromWhereEachOfFiveFingersBegan) {
    auto& touches = LaunchScene().Add("Touches").Add<TouchInputManager>();
    std::vector<Vec2> offsets;
    // Index 4 is the fifth finger. Finger 5 is fed as well, lies beyond the five, and must leave
    // no trace.
    touches.move[4].Add(touches, [&](std::string_view, int, Vec2, Vec2 offset) { offsets.push_back(offset); });
    for (const auto& [phase, x] :
         {std::pair{TouchPhase::Began, 10}, {TouchPhase::Moved, 30}, {TouchPhase::Moved, 35}}) {
        Input::FeedTouch(4, phase, {x, 50});
        Input::FeedTouch(5, phase, {x * 2, 50});
        Step();
    }
    // Both offsets count from the start at 10: 30 gives 20, and 35 gives 25 rather than the 5
    // since the last move.
    EXPECT_THAT(offsets, testing::ElementsAre(Vec2(20, 0), Vec2(25, 0)));
}

}  // namespace
