/*
 * Runs coroutines on scene objects and reads a counter to see when they resumed and when they were
 * ended. Counter holds the routines, the tests start them in different ways, and Wait lets the
 * scheduler run them.
 */
#include "engine/base/Time.h"
#include "engine/routine/Scheduler.h"
#include "support/GameTest.h"

namespace {

struct Counter : Component {
    int count = 0;

    Routine Tick(float period) {
        while (true) {
            co_await Seconds(period);
            ++count;
        }
    }
    Routine TickOnce() {
        co_await NextPhysicsStep{};
        // Adds 1 only if the wait resumed within a physics step.
        count += Time::InPhysicsStep();
    }
    Routine TickTwiceAndQuit(std::string witness) {
        for (int i = 0; i < 2; ++i) {
            Routine once = TickOnce();
            co_await once;
        }
        // This stops the routine that is running. It goes on to its next co_await and must not
        // come back from there, or count would be -1 rather than 2 + 40 = 42.
        StopRoutines();
        count += static_cast<int>(witness.size());  // its frame is still there
        co_await NextFrame{};
        count = -1;
    }
};

class RoutineTest : public GameTest {
protected:
    void SetUp() override { LaunchScene(); }
    static Counter& AddCounter() { return Scene::Active().Add("Counter").Add<Counter>(); }
};

TEST_F(RoutineTest, WaitsFollowTheirClocks) {
    Counter &scaled = AddCounter(), &real = AddCounter();
    scaled.StartRoutine(scaled.Tick(1));
    Scheduler::Run(real, real.Tick(1), {.segment = Segment::RealTime});
    // Half speed for 4 s gives the scaled counter 2 ticks, and none at scale 0; the real one
    // counts 4 + 2.
    Time::SetScale(0.5f);
    Wait(4);
    Time::SetScale(0);
    Wait(2);
    EXPECT_EQ(scaled.count, 2);
    EXPECT_EQ(real.count, 6);
}

TEST_F(RoutineTest, EachKindEndsByItsOwnRule) {
    Counter &own = AddCounter(), &tagged = AddCounter(), &delayed = AddCounter(), &orphan = AddCounter();
    own.StartRoutine(own.Tick(1));
    Scheduler::Run(tagged, tagged.Tick(1), {.tag = "tick"});
    delayed.CallAfter(1, [&] { ++delayed.count; });
    const RoutineHandle dropped = Scheduler::Run(orphan, orphan.Tick(1));
    // Switching the object off ends a routine begun with StartRoutine, while the tagged one runs
    // on until its tag is stopped and the delayed call still comes.
    for (Counter* counter : {&own, &tagged, &delayed}) counter->Object().SetActive(false);
    orphan.Object().Destroy();
    Wait(1);
    Scheduler::Stop("tick");
    Wait(2);
    EXPECT_EQ(own.count, 0);
    EXPECT_EQ(tagged.count, 1);
    EXPECT_EQ(delayed.count, 1);
    EXPECT_FALSE(dropped.Running());
}

TEST_F(RoutineTest, NestsAndMayStopItself) {
    Counter& counter = AddCounter();
    counter.StartRoutine(counter.TickTwiceAndQuit(std::string(40, 'x')));
    Wait(1);
    EXPECT_EQ(counter.count, 42);
}

}  // namespace
