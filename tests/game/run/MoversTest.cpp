/*
 * Puts movers, a state machine and a material swapper into otherwise empty scenes and compares
 * positions, angles or materials with values worked out by hand. Time advances only through the
 * waits and steps, and each wait continues from the one before, so the expected values in a table
 * belong to running totals.
 */
#include "engine/render/MeshRenderer.h"
#include "game/run/dressing/DynamicMaterialObject.h"
#include "game/run/machines/MoveSetAIComponent.h"
#include "game/run/movers/EaseRotation.h"
#include "game/run/movers/Move.h"
#include "game/run/movers/PendulumComponent.h"
#include "game/run/movers/RepetitiveMoveObject.h"
#include "game/run/theme/ThemeManager.h"
#include "support/GameTest.h"

namespace {

using MoversTest = GameTest;

TEST_F(MoversTest, ARepeatingMoverPausesBetweenPhasesAndNeverDrifts) {
    LaunchScene([](Scene& scene) {
        for (const bool repeats : {true, false}) {
            SceneObject& prop = scene.Add(repeats ? "Repeating" : "Once");
            prop.AddChild("Load");
            auto& mover = prop.Add<RepetitiveMoveObject>();
            mover.repetitiveDelay = 0.5f;
            mover.autoRepetitive = repeats;
        }
    });
    const auto movers = Scene::Active().FindAll<RepetitiveMoveObject>();
    const auto height = [&](int index) { return movers.at(index)->Object().At("Load").Position().y; };
    // The trigger alone must not start the mover. It begins only with the init call below, which
    // stands in for laying the segment.
    movers[0]->onTrigger = true;
    Wait(1);
    EXPECT_EQ(height(0), 0) << "before its segment is laid";

    for (auto* mover : movers) mover->OnEditorModePreviewInit();
    // The totals are 0.75, 1.6, 1.9, 2.75 and 3.75 s. They fit a climb of 2 in 1.5 s, a pause of
    // 0.5 s, an equal descent and another pause: 1.9 s falls in the first pause and 3.75 s in the
    // second.
    for (const auto& [seconds, expected] : {std::pair{0.75f, 1.0f}, {0.85f, 2}, {0.3f, 2}, {0.85f, 1}, {1, 0}}) {
        Wait(seconds);
        EXPECT_NEAR(height(0), expected, 0.06f);
    }
    EXPECT_NEAR(height(1), 2, 1e-4f);
    for (int frame = 0; frame < 3000; ++frame) {
        Step();
        // Allows heights from -0.001 to 2.001, so an error that grew from cycle to cycle would
        // leave the range within the 3,000 frames.
        ASSERT_NEAR(height(0), 1, 1.001f);
    }
}

TEST_F(MoversTest, APendulumSwingsThereAndBackInACycle) {
    Scene& scene = LaunchScene([](Scene& scene) {
        SceneObject& prop = scene.Add("Pendulum");
        prop.Add<PendulumComponent>().TargetTransform = prop;
    });
    // Samples a quarter of the two-second cycle apart: through the middle, at one end, through the
    // middle again and at the other end.
    for (const float angle : {0, -90, 0, 90}) {
        Wait(0.5f);
        EXPECT_NEAR(DeltaAngle(angle, scene.FindFirst<PendulumComponent>()->Object().LocalEuler().z), 0, 10);
    }
}

TEST_F(MoversTest, AnEasedRotationGoesTheGivenWayRoundAndEndsExactly) {
    using enum EaseRotation::Direction;
    SceneObject& object = LaunchScene().Add("Tube");
    // A plain component, there only to run the routine.
    auto& owner = object.Add<Component>();
    // The last number is the angle after half of the one second. From 350 to 10, CCW covers 20
    // degrees by way of 360, while CW covers 340 by way of 180. EaseInQuad has done 0.5 x 0.5 =
    // 0.25 of its 80 degrees by then, which is 20.
    const std::tuple<EaseRotation::Direction, EaseType, float, float, float> cases[]{
        {CCW, EaseType::Linear, 350, 10, 360},    {CW, EaseType::Linear, 350, 10, 180},
        {CW, EaseType::Linear, 10, 350, 0},       {CCW, EaseType::EaseInQuad, 0, 80, 20},
        {CW, EaseType::EaseOutBounce, 0, 90, 69},
    };
    for (const auto& [way, type, start, end, halfway] : cases) {
        owner.StartRoutine(EaseRotation::Start({start, end, type, 1, way, EaseRotation::RotationAxis::Z}, object));
        Wait(0.5f);
        EXPECT_NEAR(DeltaAngle(halfway, object.LocalEuler().z), 0, 6) << start << " to " << end;
        // This makes 1.1 s in all, past the end of the routine, so the angle must now be exact and
        // not just close.
        Wait(0.6f);
        EXPECT_NEAR(DeltaAngle(end, object.LocalEuler().z), 0, 0.01f);
    }
}

TEST_F(MoversTest, AMachineCyclesThroughItsMovesAndStopsAtNoState) {
    using namespace vandrel::ai;
    // Declared together before they are filled in, since move and pause point at each other. The
    // machine keeps plain pointers to them, so they must outlive its last step.
    State remain, move, pause;
    // A transition names the state for a true decision, then the one for a false one. Pointing to
    // remain means staying in the present state.
    move = {{std::make_shared<MoveAction>()}, {{std::make_shared<MoveDecision>(), &pause, &remain}}};
    pause = {{}, {{std::make_shared<DelayDecision>(), &move, &remain}}};
    SceneObject& platform = LaunchScene().Add("Platform");
    auto& machine = platform.Add<MoveSetAIComponent>();
    machine.currentState = &move;
    machine.remainState = &remain;
    machine.moveTarget = platform;
    machine.moveSets = {{kRight, 0.5f}, {kUp, 0.5f}, {kForward, 0.5f}};
    machine.delaySets = {0.25f, 1};
    Wait(1);
    EXPECT_EQ(platform.Position(), kZero) << "asleep";

    machine.Activate();
    // Moves and delays each go round their own list. The moves run from 0 to 0.5, 0.75 to 1.25,
    // 2.25 to 2.75 and 3 to 3.5 s, with delays of 0.25, 1, 0.25 and 1 s after them. The checks at
    // 0.65, 2.05, 2.95 and 3.95 s all fall in a delay, so the positions can be compared exactly.
    for (const auto& [seconds, place] :
         {std::pair{0.65f, Vec3(1, 0, 0)}, {1.4f, {1, 1, 0}}, {0.9f, {1, 1, 1}}, {1, {2, 1, 1}}}) {
        Wait(seconds);
        EXPECT_EQ(platform.Position(), place) << seconds;
    }
    // At 3.95 s the machine is in a pause that lasts until 4.5 s, so its next decision is false
    // and leads to this null state.
    pause.transitions[0].falseState = nullptr;
    Step();
    EXPECT_FALSE(machine.aiActive);
}

TEST_F(MoversTest, AFollowerGoesRoundItsPoints) {
    SceneObject& object = LaunchScene().Add("Follower");
    auto& follower = object.Add<Move>();
    follower.points = {kRight * 10.0f, kLeft * 10.0f};
    follower.orients = {kZero, kZero};
    // Reaching the right side a second time shows that the path closes instead of ending at its
    // last point.
    for (const float side : {1, -1, 1}) driver->Until([&] { return object.Position().x * side > 7.5f; }, "a point");
}

TEST_F(MoversTest, DynamicMaterialsShareTheThemesCopiesAndSwapOneByName) {
    SceneObject& object = LaunchScene().Add("Prop");
    const MaterialPtr stone = MakeMaterial("stone"), gold = ThemeManager::RuntimeMaterialCache(MakeMaterial("gold"));
    auto& renderer = object.Add<MeshRenderer>(nullptr, std::vector{stone, MakeMaterial("tin"), stone});
    auto& dynamic = object.Add<DynamicMaterialObject>();
    // The first name is the material to replace, the second the one to put in its place.
    dynamic.SwapMaterials = {"tin", "gold"};
    // The list starts with a null renderer, which has to be passed over without harm to the next
    // one.
    dynamic.MakeCache({nullptr, renderer});
    const MaterialPtr copy = ThemeManager::FindCache("stone");
    EXPECT_NE(copy, stone);
    // Both stone slots hold the very same copy, and it is the one that the theme finds by name.
    EXPECT_THAT(renderer.materials, testing::ElementsAre(copy, gold, copy));
}

}  // namespace
