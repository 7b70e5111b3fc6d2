#include "engine/physics/Collider.h"
#include "game/run/runner/MovingObject.h"
#include "game/run/runner/Parallax.h"
#include "support/GameTest.h"

namespace {

using namespace Carrowen::Pathwright;
using RunnerPropsTest = GameTest;

// Without a level manager the track speed counts as 1, so a speed of 10 is a unit a second.
TEST_F(RunnerPropsTest, AMoverSpeedsUpAndStartsAgainAtItsAuthoredSpeed) {
    Scene& scene = LaunchScene([](Scene& scene) {
        for (const bool steerable : {true, false}) {
            auto& mover = scene.Add(steerable ? "Steerable" : "Fixed").Add<MovingObject>();
            mover.Speed = 10;
            mover.Acceleration = 10;
            mover.DirectionCanBeChangedBySpawner = steerable;
        }
    });
    auto& steerable = scene.Find("Steerable")->Require<MovingObject>();
    auto& fixed = scene.Find("Fixed")->Require<MovingObject>();
    steerable.SetDirection(kUp);
    fixed.SetDirection(kUp);
    const Vec3 start = fixed.Object().Position();
    Wait(1);
    // A unit a second, rising to two: one and a half units in the second.
    EXPECT_NEAR(glm::distance(fixed.Object().Position(), start + kLeft * 1.5f), 0, 0.05f);
    EXPECT_NEAR(glm::distance(steerable.Object().Position(), start + kUp * 1.5f), 0, 0.05f);

    fixed.Object().SetActive(false);
    fixed.Object().SetActive(true);
    EXPECT_EQ(fixed.Speed, 10);
}

TEST_F(RunnerPropsTest, ALayerAndItsCopyJumpBackByItsWidthAndCoverTheSameSpan) {
    Scene& scene = LaunchScene([](Scene& scene) {
        SceneObject& layer = scene.Add("Layer", {{1, 0, 0}});
        layer.Add<BoxCollider>().size = {4, 1, 1};
        auto& parallax = layer.Add<Parallax>();
        parallax.ParallaxSpeed = 60;  // six units a second, leftwards
    });
    SceneObject& layer = *scene.Find("Layer");
    Step();
    // The layer and its copy, which has no `Parallax` of its own.
    const auto span = [&scene] {
        const auto boxes = scene.FindAll<BoxCollider>();
        EXPECT_EQ(boxes.size(), 2);
        const auto [left, right] =
            std::ranges::minmax(boxes, {}, [](const BoxCollider* box) { return box->Object().Position().x; });
        return std::pair{left->Object().Position().x, right->Object().Position().x};
    };
    const auto [left, right] = span();
    EXPECT_NEAR(right - left, 4, 1e-4f);
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        ASSERT_GE(layer.Position().x, 1 - 4 - 0.2f);
        ASSERT_LE(layer.Position().x, 1 + 1e-4f);
        ASSERT_NEAR(span().second - span().first, 4, 1e-3f);
    }
}

}  // namespace
