/*
 * Runs an animator and several tweens on the game's own clock and checks poses, states and
 * callbacks at chosen moments. Each test builds its objects in a launched scene, starts the
 * motions, lets Wait advance the game and only then reads the results, so the expectations hang on
 * the total time waited.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/base/Time.h"
#include "support/GameTest.h"

namespace {

using AnimationTest = GameTest;

TEST_F(AnimationTest, ATriggerPlaysAStateWithItsMessageAndReturnsToRest) {
    struct Listener : Component {
        int heard = 0;
        void OnMessage(std::string_view name) override { heard += name == "Top"; }
    };
    SceneObject& figure = LaunchScene().Add("Figure");
    const SceneObject& arm = figure.AddChild("Arm", {.position = {1, 0, 0}});
    const auto& listener = figure.Add<Listener>();
    AnimationClip wave;
    wave.Offset("Arm", {{0, kZero}, {1, {0, 2, 0}, Easing::Linear}}).Message(1, "Top");
    auto& animator = figure.Add<Animator>(
        AnimatorController{.states = {{"Idle"}, {"Wave", wave}},
                           .transitions = {{.to = "Wave", .trigger = "Go"}, {.from = "Wave", .to = "Idle"}}});
    animator.SetTrigger("Go");
    // Half of the one second clip gives half the offset, {0, 1, 0}, on top of the arm's own {1, 0,
    // 0}.
    Wait(0.5f);
    EXPECT_NEAR(animator.NormalizedTime(), 0.5, 0.01);
    EXPECT_LT(Distance(arm.LocalPosition(), {1, 1, 0}), 0.01f);
    Wait(2);
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_EQ(listener.heard, 1);
    EXPECT_LT(Distance(arm.LocalPosition(), {1, 0, 0}), 1e-4f);
}

TEST_F(AnimationTest, TweensEndExactlyAndOnce) {
    Scene& scene = LaunchScene();
    SceneObject &there = scene.Add("There"), &back = scene.Add("Back"), &frozen = scene.Add("Frozen");
    int done = 0;
    // With scaled time at rest only the realTime tweens move; Follow gets default options and has
    // to stay at its start.
    Time::SetScale(0);
    Tween::Move(there, kUp, {.easing = Easing::OutBack, .realTime = true, .onDone = {there, [&] { ++done; }}});
    // The second pass runs back, so it ends where it began.
    Tween::Move(back, kUp, {.delay = 0.2f, .realTime = true, .passes = 2, .loop = TweenLoop::PingPong});
    Tween::Follow(frozen, Spline({kZero, kUp, kOne}), true, {});
    Wait(1);
    EXPECT_EQ(there.Position(), kUp);
    EXPECT_EQ(back.Position(), kZero);
    EXPECT_EQ(frozen.Position(), kZero);
    EXPECT_EQ(done, 1);
}

}  // namespace
