/*
 * Builds small scenes and checks the order and timing of component hooks, errors thrown inside
 * them, copies and templates, background loads, placement and the smoothing of physics steps.
 * Probe components append their object's name and the hook to one shared list. TakeCalls hands
 * that list over and leaves it empty, so an expectation covers only the hooks since the last take.
 * The clock moves only where a test calls Step or Wait.
 */
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using SceneTest = GameTest;

std::vector<std::string> calls;
std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

struct Probe : Component {
    Ref<SceneObject> partner;
    std::vector<Ref<Probe>> others;

    void Note(const std::string& hook) const { calls.push_back(Object().name + " " + hook); }
    // Tells whether partner was already set when the hook ran. In the first test it is assigned
    // after Add<Probe>, so "create wired" shows that hooks wait for the whole building callback.
    void OnCreate() override { Note(partner ? "create wired" : "create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

TEST_F(SceneTest, HooksRunInAuthoredOrderOnceAllIsWired) {
    Ref<SceneObject> a, sleeper;
    LaunchScene([&](Scene& scene) {
        a = scene.Add("a");
        auto& first = a->Add<Probe>();
        sleeper = a->AddChild("sleeper");
        sleeper->Add<Probe>();
        sleeper->SetActive(false);
        first.partner = scene.Add("b");
        first.partner->Add<Probe>();
    });
    // Every enable comes before the first start, and the inactive sleeper gets no hook at all.
    EXPECT_THAT(TakeCalls(), ElementsAre("a create wired", "a enable", "b create", "b enable", "a start", "b start"));

    sleeper->SetActive(true);
    // Destroy only marks the tree: the reference still holds right after the call, and the hooks
    // and the removal come with the next Step, parent before child.
    a->Destroy();
    EXPECT_TRUE(sleeper);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("sleeper create", "sleeper enable", "sleeper start", "a disable",
                                         "sleeper disable", "a destroy", "sleeper destroy"));
    EXPECT_FALSE(sleeper);
}

TEST_F(SceneTest, AnErrorInAHookIsCaughtAndTheOthersGoOn) {
    struct Careless : Probe {
        void OnFrame() override { partner->Destroy(); }
    };
    Scene& scene = LaunchScene();
    // This one has no partner, so its OnFrame fails on the empty reference. Step must still run
    // the hook on "b" before it throws, which the missing victim proves.
    scene.Add("a").Add<Careless>();
    scene.Add("b").Add<Careless>().partner = scene.Add("victim");
    EXPECT_THROW(Step(), std::runtime_error);
    EXPECT_EQ(scene.Find("victim"), nullptr);
}

TEST_F(SceneTest, ACopyPointsIntoItselfAndATemplateIsReadWithoutHooks) {
    SceneObject& outsider = LaunchScene().Add("outsider");
    const Template pair("pair", [&](SceneObject& root) {
        auto& inner = root.AddChild("inner").Add<Probe>();
        inner.partner = outsider;
        // One reference stays inside the tree and the other leads out of it. A copy must turn the
        // first to its own inner object and leave the second on the outsider.
        root.Add<Probe>().others = {inner};
    });
    EXPECT_EQ(pair.Prototype().Require<Probe>().others.size(), 1u);
    EXPECT_TRUE(TakeCalls().empty());

    const SceneObject& copy = pair.Instantiate().Copy();
    EXPECT_EQ(copy.Require<Probe>().others.at(0), copy.At("inner").Get<Probe>());
    EXPECT_EQ(copy.At("inner").Require<Probe>().partner, &outsider);
}

TEST_F(SceneTest, ALoadWaitsWhileHeldAndSparesWhatIsKept) {
    Scene& scene = LaunchScene();
    Scenes::Register("Next", [](Scene&) {});
    const Ref<SceneObject> kept = scene.Add("kept"), dropped = scene.Add("dropped");
    kept->KeepAcrossLoads();
    // The name differs in case from the registered one and must still be found.
    const auto load = Scenes::LoadInBackground("nEXT");
    load->allowActivation = false;
    Wait(1);
    // A held load stops at 0.9 with the old scene untouched.
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(dropped);

    load->allowActivation = true;
    Step();
    EXPECT_EQ(scene.Name(), "Next");
    EXPECT_TRUE(kept && !dropped);
}

TEST_F(SceneTest, PlacementFollowsTheHandednessAndSurvivesANewParent) {
    Scene& scene = LaunchScene();
    // The child's forward unit is turned to +x and doubled, so it lands at 1 + 2 = 3. The parent's
    // turn is about y alone, so once detached the child's y angle is 200 + 90 = 290 and the others
    // stay.
    SceneObject& parent = scene.Add("parent", {.position = {1, 0, 0}, .rotation = {0, 90, 0}, .scale = Vec3(2)});
    SceneObject& child = parent.AddChild("child", {.position = kForward, .rotation = {30, 200, 10}});
    EXPECT_LT(Distance(child.Position(), {3, 0, 0}), 1e-5f);
    EXPECT_LT(Distance(child.LocalEuler(), {30, 200, 10}), 1e-3f);
    child.SetParent(nullptr);
    EXPECT_LT(Distance(child.LocalPosition(), {3, 0, 0}), 1e-5f);
    EXPECT_LT(Distance(child.LocalEuler(), {30, 290, 10}), 1e-3f);
}

TEST_F(SceneTest, WhatMovesInStepsIsDrawnEvenly) {
    struct Walker : Component {
        void OnPhysicsStep() override { Object().Translate(kForward); }
    };
    SceneObject& walker = LaunchScene().Add("walker");
    walker.Add<Walker>();
    walker.SmoothSteps();
    const SceneObject& hat = walker.AddChild("hat");
    Wait(0.1f);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = hat.DrawPosition().z;
        Step();
        // One unit a step at 50 steps a second, drawn at 60 frames, is 0.833 a frame. Unsmoothed,
        // a frame would move by 0 or 1. The hat has no smoothing of its own and takes it from its
        // parent.
        EXPECT_NEAR(hat.DrawPosition().z - before, 50.0 / 60, 1e-3);
    }
}

}  // namespace
