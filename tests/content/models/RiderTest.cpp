/*
 * Plays the riders' animations frame by frame and measures the posed skeleton, then checks the
 * cost of drawing each rider. SetUp builds a scene with one rig for every rider, and the tests
 * pull triggers on those rigs and let game time pass. Time moves for the whole scene at once, so a
 * pose has to be measured between steps.
 */
#include "content/models/riders/Rider.h"

#include "content/models/riders/RiderMotion.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/progression/shop/UICharacterController.h"
#include "support/GameTest.h"

namespace {

/// How far the worse of the two legs ends from its boot, in metres.
float AnkleGap(const SceneObject& rider) {
    // The ankle is the far end of the shin, found by going the shin's length along its own forward
    // axis and turning that point into world space. Comparing it with the foot's position shows
    // whether the leg still reaches the boot.
    float gap = 0;
    for (const std::string side : {"Left", "Right"}) {
        const Vec3 ankle = rider.FindDescendant(side + " Thigh")->At("Shin").ToWorld(kForward * skeleton::kShin);
        gap = std::max(gap, Distance(ankle, rider.FindDescendant(side + " Foot")->Position()));
    }
    return gap;
}

class RiderTest : public GameTest {
protected:
    void SetUp() override {
        LaunchScene([this](Scene& scene) {
            for (int index = 0; index < kRiderCount; ++index) rigs.push_back(AddRider(scene.Add("Hero"), index));
        });
    }

    // Advances the game itself, at 60 frames to the second: 1.2 seconds are 72 steps, each
    // measured, so that a gap lasting one frame is still caught.
    float WorstAnkleGap(const SceneObject& rider, float seconds) {
        float worst = 0;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Step();
            worst = std::max(worst, AnkleGap(rider));
        }
        return worst;
    }

    static constexpr float kInsideBoot = 0.06f;
    std::vector<RiderRig> rigs;
};

TEST_F(RiderTest, FeetStayInTheirBootsThroughEveryMotionAndDance) {
    const RiderRig& rig = rigs.front();
    for (const auto& way : RidingController()->transitions) {
        // A transition without a trigger cannot be set off from here.
        if (way.trigger.empty()) continue;
        // The animator is not reset between triggers, so each motion starts from whatever pose the
        // one before left.
        rig.animator.SetTrigger(way.trigger);
        EXPECT_LT(WorstAnkleGap(rig.body, 1.2f), kInsideBoot) << way.trigger;
    }
    for (int index = 0; index < kRiderCount; ++index) {
        SceneObject& dancer = Templates::Find("Characters/MenuRider" + std::to_string(index)).Instantiate();
        auto& controller = dancer.Require<UICharacterController>();
        // Asked for before the dancer has had a single frame; the state name checked after three
        // seconds shows that the request was not lost.
        controller.SetDancing();
        EXPECT_LT(WorstAnkleGap(dancer, 3), kInsideBoot) << "dance " << index;
        EXPECT_EQ(controller.uiCharacterAnimator->StateName(), "UI Dancing") << "focused before his first frame";
    }
}

TEST_F(RiderTest, TriggersOfOneFrameEndInTheWeightierMotion) {
    struct Case {
        const char *first, *second, *shown, *later;
    };
    Animator& animator = rigs.front().animator;
    // One animator serves all the cases in turn, so their order matters: Die comes last. Hitted
    // gives way to Ride within 1.6 seconds, while the other motions are still showing then.
    for (const Case& c : {Case{"Run", "Hitted", "Hitted", "Ride"}, Case{"Run", "Jump3", "Jump3", "Jump3"},
                          Case{"Jump", "Fly", "Fly", "Fly"}, Case{"Hitted", "Die", "Die", "Die"}}) {
        animator.SetTrigger(c.first);
        animator.SetTrigger(c.second);
        Wait(0.1f);
        EXPECT_EQ(animator.StateName(), c.shown);
        Wait(1.5f);
        EXPECT_EQ(animator.StateName(), c.later);
    }
}

TEST_F(RiderTest, DecorationShowsOnlyOnceEarned) {
    SceneObject& decoration = *rigs.front().body.FindDescendant("MaxLv");
    decoration.Require<Animator>().SetTrigger("On");
    Wait(0.2f);
    // The first trigger must not bring up a mesh; only the second, Max, does.
    EXPECT_EQ(decoration.GetInChildren<MeshRenderer>(), nullptr);
    decoration.Require<Animator>().SetTrigger("Max");
    Wait(1);
    EXPECT_NE(decoration.GetInChildren<MeshRenderer>(), nullptr);
}

TEST_F(RiderTest, EveryRiderKeepsToTheDrawingBudget) {
    for (const RiderRig& rig : rigs) {
        int triangles = 0;
        size_t draws = 0;
        for (const MeshRenderer* renderer : rig.body.GetAllInChildren<MeshRenderer>()) {
            triangles += renderer->mesh->TriangleCount();
            // Each part of a mesh is counted as one draw, so a mesh in two materials' parts costs
            // two.
            draws += renderer->mesh->parts.size();
        }
        EXPECT_LT(triangles, 2500);
        EXPECT_LT(draws, 16u);
    }
}

}  // namespace
