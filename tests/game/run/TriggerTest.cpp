/*
 * Puts small balls into trigger volumes and checks which components react, and when. A ball stands
 * for the hero or a penguin through its tag and layer alone. It is moved by setting its position,
 * followed by a short wait in which physics can report the contact. The tube test goes without
 * physics contacts and calls the handler itself, so that it controls the timing and the part
 * touched.
 */
#include "content/track/TrackKit.h"
#include "engine/physics/RigidBody.h"
#include "game/core/physics/RigidbodyInterface.h"
#include "game/run/blocks/BreakableComponent.h"
#include "game/run/blocks/BreakablePieceComponent.h"
#include "game/run/events/TubeComponent.h"
#include "game/run/triggers/ChildTriggerComponent.h"
#include "game/run/triggers/EventTriggerComponent.h"
#include "support/GameTest.h"

namespace {

// Both handlers append, so the text shows the number and the order of events and has to be cleared
// between cases.
struct Listener : Component, IEventPlay {
    std::string heard;

    void OnAreaDetected(SceneObject&, SceneObject*) override { heard += "in "; }
    void OnAreaExit(SceneObject&) override { heard += "out "; }
};

class TriggerTest : public GameTest {
protected:
    static SceneObject& AddBall(Vec3 position, const char* tag, std::string_view layer) {
        return Template("Ball",
                        [=](SceneObject& ball) {
                            ball.tag = tag;
                            ball.SetLayer(layer);
                            // Without gravity the ball stays where a test puts it, and its
                            // velocity changes only through what acts on it.
                            ball.Add<RigidBody>().useGravity = false;
                            ball.Add<SphereCollider>().SetRadius(0.1f);
                            ball.Add<RigidbodyInterface>();
                        })
            .Instantiate({.position = position});
    }
};

TEST_F(TriggerTest, AVolumeReportsExitsOnlyThroughItsFarEndAndPenguinsOnlyAsTheyLeave) {
    auto& listener = *LaunchScene([](Scene& scene) {
                          SceneObject& prop = scene.Add("Prop");
                          prop.Add<Listener>();
                          // With the corners swapped, the far end is still the one farther along z.
                          auto& volume = AddHeroVolume(prop, {-1, -1, 0}, {1, 1, 4});
                          std::swap(volume.minVertex, volume.maxVertex);
                      }).FindFirst<Listener>();
    // A tagged player is heard on entering, and on leaving only if he is far enough along z: 3.71
    // counts and 3.69 does not, a limit 0.3 short of the far end at 4. An x of 3 takes him out
    // through the side. The penguin is known by its layer, while the player's layer without the
    // tag is not heard at all.
    const struct {
        const char* tag;
        std::string_view layer;
        Vec3 leavesAt;
        const char* heard;
    } cases[]{
        {Tags::kPlayer, LayerNames::kPlayer, {0, 0, 5}, "in out "},
        {Tags::kPlayer, LayerNames::kPlayer, {3, 0, 3.71f}, "in out "},
        {Tags::kPlayer, LayerNames::kPlayer, {3, 0, 3.69f}, "in "},
        {"", LayerNames::kPenguin, {0, 0, 5}, "out "},
        {"", LayerNames::kPlayer, {0, 0, 5}, ""},
    };
    for (const auto& test : cases) {
        listener.heard.clear();
        SceneObject& ball = AddBall({0, 0, 2}, test.tag, test.layer);
        // The ball starts inside, and its entry has to be reported before it is moved out.
        Wait(0.1f);
        ball.SetPosition(test.leavesAt);
        Wait(0.1f);
        EXPECT_EQ(listener.heard, test.heard) << test.leavesAt.z << " " << test.layer;
    }
}

TEST_F(TriggerTest, APropBreaksOnlyAtThePartThatBearsItsTag) {
    auto& piece = *LaunchScene([](Scene& scene) {
                       SceneObject& prop = scene.Add("Prop");
                       auto& breakable = prop.Add<BreakableComponent>();
                       breakable.breakTag = Tags::kObstacles;
                       breakable.breakForce = 500;
                       breakable.lifeTime = 1;
                       for (const float x : {0, 10}) {
                           SceneObject& part = prop.AddChild("Part", {{x, 0, 0}});
                           // Only the part at 10 bears the break tag, so touching the one at 0
                           // must leave the piece in place.
                           part.tag = x > 0 ? Tags::kObstacles : "";
                           part.Add<ChildTriggerComponent>();
                           AddTriggerBox(part, kOne);
                       }
                       SceneObject& shard = prop.AddChild("Piece", {{10, 0, 3}});
                       shard.Add<BreakablePieceComponent>();
                       shard.Add<RigidBody>();
                       AddTriggerBox(shard, kOne);
                   }).FindFirst<BreakablePieceComponent>();
    SceneObject& ball = AddBall(kZero, Tags::kPlayer, LayerNames::kPlayer);
    Wait(0.3f);
    EXPECT_EQ(piece.Object().Position(), Vec3(10, 0, 3));
    ball.SetPosition({10, 0, 0});
    Wait(0.3f);
    EXPECT_GT(piece.Object().Position().z, 4);

    // Laid again before it has gone, it must not go later.
    piece.OnRespawn();
    // The break is at most 0.3 s old and lifeTime is 1, so a removal still pending would fall
    // within this wait.
    Wait(1.5f);
    EXPECT_TRUE(piece.Object().ActiveSelf());
    EXPECT_EQ(piece.Object().Position(), Vec3(10, 0, 3));
}

TEST_F(TriggerTest, ATubeBouncesOnceAHalfSecondAndNotWithoutAPart) {
    Scene& scene = LaunchScene();
    SceneObject& part = scene.Add("Tube");
    part.tag = Tags::kNeonObstacles;
    auto& tube = part.Add<TubeComponent>();
    SceneObject& ball = AddBall(kZero, Tags::kPlayer, LayerNames::kPlayer);
    // One of the three calls counts: null names no part, and the last follows the second within
    // the half second. The cast gives the braced list a single element type.
    for (SceneObject* touched : {static_cast<SceneObject*>(nullptr), &part, &part}) tube.OnAreaDetected(ball, touched);
    EXPECT_EQ(ball.Require<RigidBody>().velocity.z, -5);
    Wait(0.6f);
    tube.OnAreaDetected(ball, &part);
    // A bounce adds -5 to the velocity along z instead of setting it, so two make -10.
    EXPECT_EQ(ball.Require<RigidBody>().velocity.z, -10);
}

}  // namespace
