/*
 * Builds a bare scene with one guillotine, triggers it by hand and samples its blade's angle over
 * time.
 */
#include "game/run/hazards/GuillotineComponent.h"
#include "support/GameTest.h"

namespace {

using HazardsTest = GameTest;

TEST_F(HazardsTest, AGuillotineWaitsThenDropsAQuarterTurnWithABounceAndStaysDown) {
    Scene& scene = LaunchScene([](Scene& scene) {
        SceneObject& prop = scene.Add("Guillotine");
        prop.Add<GuillotineComponent>().TargetTransform = prop.AddChild("Blade");
    });
    auto& blade = *scene.FindFirst<GuillotineComponent>();
    const auto angle = [&] { return blade.Object().At("Blade").LocalEuler().z; };
    Wait(1);
    EXPECT_NEAR(DeltaAngle(angle(), 0), 0, 0.01f) << "until he comes near";

    blade.OnAreaDetected(blade.Object(), nullptr);
    // The bounce curve lands at 0.36 of its time, leaps back up, and lands again.
    for (const auto& [seconds, expected] : {std::pair{0.36f, 270.0f}, {0.19f, 292.5f}, {0.55f, 270}, {1, 270}}) {
        // The waits add up to 0.36, 0.55, 1.1 and 2.1 s. At 0.55 s the bounce is back at three
        // quarters of the turn: 360 - 67.5 = 292.5.
        Wait(seconds);
        EXPECT_NEAR(DeltaAngle(angle(), expected), 0, 3) << "after " << seconds << " s more";
        EXPECT_NEAR(DeltaAngle(blade.currentAngle, expected), 0, 3);
    }
}

}  // namespace
