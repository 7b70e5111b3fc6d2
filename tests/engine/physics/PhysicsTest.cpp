/*
 * Drives the 3D and 2D physics through small scenes of boxes, balls and ropes. The helpers build
 * colliders and bodies, Rider pushes a ball along and records its ride, and Witness logs contacts
 * in the order they arrive. Most tests let the game run with Wait or Step and then compare
 * positions or logs; the query test moves things and asks at once, with no step between.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
/// The game's track keeps the default layer from meeting itself; these scenes are built on it.
class PhysicsTest : public GameTest {
protected:
    // Hides the fixture's method of the same name. The layer rule is set after the launch and
    // before a test adds its bodies.
    Scene& LaunchScene() {
        Scene& scene = GameTest::LaunchScene();
        Physics::SetLayersMeet(0, 0, true);
        return scene;
    }
};

constexpr float kRadius = 0.3f;

/// Keeps its ball at 24 m/s, and notes how it rides.
struct Rider : Component {
    float highest = 0, fastestRise = 0;

    // Only z is overwritten, so falling and being pushed up by the floor still show in y.
    void OnPhysicsStep() override {
        auto& body = Object().Require<RigidBody>();
        highest = std::max(highest, Object().Position().y);
        fastestRise = std::max(fastestRise, body.velocity.y);
        body.velocity.z = 24;
    }
};

// Flat and solid contacts go into one list, so a test can check their order as well as their
// number.
struct Witness : Component {
    std::vector<std::string> seen;

    void OnTriggerEnter(Collider& other) override { seen.push_back("enter " + other.Object().name); }
    void OnTriggerExit(Collider& other) override { seen.push_back("exit " + other.Object().name); }
    void OnCollisionEnter(const Collision& hit) override { seen.push_back("hit " + hit.other.Object().name); }
    void OnTriggerEnter2D(Collider2D& other) override { seen.push_back("enter " + other.Object().name); }
    void OnCollisionEnter2D(const Collision2D& hit) override { seen.push_back("hit " + hit.other.Object().name); }
};

BoxCollider& AddBox(Scene& scene, const std::string& name, Vec3 at, Vec3 size, bool trigger = false) {
    auto& box = scene.Add(name, {.position = at}).Add<BoxCollider>();
    box.size = size;
    box.SetTrigger(trigger);
    return box;
}

SceneObject& AddBall(Scene& scene, Vec3 at) {
    SceneObject& ball = scene.Add("Ball", {.position = at});
    ball.Add<SphereCollider>().SetRadius(kRadius);
    ball.Add<RigidBody>().freezeRotation = true;
    return ball;
}

TEST_F(PhysicsTest, BallCrossesSeamsWithoutAHop) {
    Scene& scene = LaunchScene();
    // The boxes' tops lie level at y 0 and reach to about z 1456, well past the 24 * 55 = 1320 m
    // the ball travels. That takes it over some 180 seams.
    for (int i = 0; i < 200; ++i) AddBox(scene, "Floor", {0, -0.5f, 7.3f * static_cast<float>(i)}, {9, 1, 7.3f});
    SceneObject& ball = AddBall(scene, {0, kRadius, 0});
    const auto& rider = ball.Add<Rider>();
    Wait(55);
    EXPECT_NEAR(ball.Position().z, 24 * 55, 2);
    EXPECT_NEAR(ball.Position().y, kRadius, 0.01);
    EXPECT_LT(rider.highest, kRadius + 0.01f);
    // A short hop can stay within the height allowed above, yet it shows as upward speed.
    EXPECT_LT(rider.fastestRise, 0.2f);
}

TEST_F(PhysicsTest, BallFollowsARamp) {
    Scene& scene = LaunchScene();
    AddBox(scene, "Floor", {0, -0.5f, 50}, {9, 1, 120});
    // The points are relative to z 10, so the slope climbs from height 0 there to 5 m at z 30, one
    // in four.
    scene.Add("Ramp", {.position = {0, 0, 10}}).Add<HullCollider>().points = {{-3, 0, 0}, {3, 0, 0},   {-3, 0, 20},
                                                                              {3, 0, 20}, {-3, 5, 20}, {3, 5, 20}};
    SceneObject& ball = AddBall(scene, {0, kRadius, 0});
    ball.Add<Rider>();
    // Measuring starts once the ball has left the foot of the ramp and ends at 29, short of the
    // drop at 30.
    driver->Until([&] { return ball.Position().z > 12; }, "the ramp");
    for (; ball.Position().z < 29; Step()) {
        const RayHit below = Physics::Raycast(ball.Position(), kDown);
        // The ray measures straight down, and the normal's y turns that into the distance square
        // to the slope. Here the normal's y is about 0.97, so a ball of radius 0.3 that touches
        // the ramp reads about 0.309 below its centre.
        EXPECT_NEAR(below.distance * below.normal.y, kRadius, 0.03) << "at " << ball.Position().z;
    }
}

TEST_F(PhysicsTest, ContactsReachBothSidesByLayer) {
    Scene& scene = LaunchScene();
    const int ghosts = Layers::Index("Ghosts");
    Physics::SetLayersMeet(0, ghosts, false);
    const auto& gate = AddBox(scene, "Gate", {0, 4, 0}, kOne, true).Object().Add<Witness>();
    // It stands in the ball's way at y 2; if the layers met, the ball would stop here and the log
    // would say so.
    AddBox(scene, "Ghost", {0, 2, 0}, kOne).Object().SetLayer(ghosts);
    // Overlaps the gate from x 0.4 on, but neither has a body, so the gate must not report it. The
    // ball, 0.3 in radius, falls past without touching it.
    AddBox(scene, "Bodiless", {0.9f, 4, 0}, kOne, true);
    AddBox(scene, "Floor", {0, -0.5f, 0}, {9, 1, 9});
    SceneObject& ball = AddBall(scene, {0, 6, 0});
    const auto& witness = ball.Add<Witness>();
    Wait(2);
    EXPECT_THAT(witness.seen, ElementsAre("enter Gate", "exit Gate", "hit Floor"));
    EXPECT_THAT(gate.seen, ElementsAre("enter Ball", "exit Ball"));

    // Now both sides are triggers and the body no longer falls, so the gate must still notice it
    // and y must stay exactly 4.
    ball.Require<RigidBody>().SetKinematic(true);
    ball.Require<Collider>().SetTrigger(true);
    ball.SetPosition({0, 4, 0});
    Wait(1);
    EXPECT_THAT(gate.seen, ElementsAre("enter Ball", "exit Ball", "enter Ball"));
    EXPECT_EQ(ball.Position().y, 4);
}

TEST_F(PhysicsTest, QueriesSeeWhereThingsAreNow) {
    Scene& scene = LaunchScene();
    const BoxCollider& wall = AddBox(scene, "Wall", {0, 0, 20}, kOne);
    const BoxCollider& mist = AddBox(scene, "Mist", {0, 0, 5}, kOne, true);
    EXPECT_EQ(Physics::Raycast(kZero, kForward).collider, &mist);
    // The ray starts inside the mist, which is therefore not reported.
    EXPECT_EQ(Physics::Raycast({0, 0, 5}, kForward).collider, &wall);
    // The wall's near face is at 19.5, just out of reach.
    EXPECT_FALSE(Physics::Raycast(kZero, kForward, 19, kAllLayers, Triggers::Ignore));

    // No step follows the move, so the queries below fail if they still see the wall at 20.
    wall.Object().SetPosition({0, 0, 3});
    std::array<RayHit, 3> hits;
    ASSERT_EQ(Physics::RaycastAll(kZero, kForward, 30, hits), 2);
    EXPECT_FLOAT_EQ(hits[0].distance, 2.5f);
    EXPECT_EQ(hits[0].normal, kBack);
    // The sphere's front touches the face at 2.5 when its centre has gone 2.5 - 0.5 = 2.
    EXPECT_NEAR(Physics::SphereCast({0.2f, 0, 0}, 0.5f, kForward, 30).distance, 2, 0.01);
    // Only the lowest bit of the capsule meets the wall, whose top is at 0.5: 2.5 - 0.25 = 2.25.
    EXPECT_NEAR(Physics::CapsuleCast({0, 4, 0}, {0, 0.4f, 0}, 0.25f, kForward, 30).distance, 2.25, 0.01);
    EXPECT_LT(Distance(wall.ClosestPoint({4, 0.2f, 3}), {0.5f, 0.2f, 3}), 0.01f);
    std::array<Collider*, 4> found;
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 4}, 0.6f, found), 2);
    // The wall's edge is 0.4 away in both x and y, about 0.57 in all, so a test of bounding boxes
    // alone would wrongly count it.
    EXPECT_EQ(Physics::OverlapSphere({0.9f, 0.9f, 3}, 0.5f, found), 0);
}

TEST_F(PhysicsTest, FlatBodiesFallHangAndMeet) {
    Scene& scene = LaunchScene();
    scene.Add("Floor", {.position = {0, -0.5f, 0}}).Add<BoxCollider2D>().size = {10, 1};
    scene.Add("Gate", {.position = {0, 2, 0}}).Add<CircleCollider2D>().trigger = true;
    SceneObject& crate = scene.Add("Crate", {.position = {0, 5, 0}});
    crate.Add<BoxCollider2D>();
    crate.Add<RigidBody2D>();
    const auto& witness = crate.Add<Witness>();
    auto& rope = crate.Add<DistanceJoint2D>();
    // The anchor is a place in the world: the crate falls freely from 5 until the rope is taut at
    // 6 - 2 = 4.
    rope.anchor = {0, 6};
    rope.distance = 2;
    rope.maxDistanceOnly = true;
    Wait(2);
    EXPECT_NEAR(crate.Position().y, 4, 0.05);

    rope.SetEnabled(false);
    Wait(2);
    EXPECT_THAT(witness.seen, ElementsAre("enter Gate", "hit Floor"));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0.5f}).size(), 1u);
    // From y 2 down to the floor's top at 0, at an x clear of the crate.
    EXPECT_NEAR(Physics2D::Linecast({3, 2}, {3, -2}).distance, 2, 0.02);
}

}  // namespace
