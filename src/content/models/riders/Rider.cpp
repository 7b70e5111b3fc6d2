/*
 * Turns a RiderLook into a tree of joints with meshes, limb solvers and animators. LookOf supplies
 * the look, Figure builds the joints and dresses them, and the callers then add an animator to the
 * body whose clips move those joints by name. AddRider makes the rider of a run and returns the
 * parts to be wired up; RegisterMenuRiders registers builders for the shop's figures, which dance
 * instead of riding.
 */
#include "content/models/riders/Rider.h"

#include <array>

#include "content/models/riders/Aircraft.h"
#include "content/models/riders/RiderDances.h"
#include "content/models/riders/RiderLook.h"
#include "content/models/riders/RiderMotion.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TwoBoneReach.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/progression/shop/UICharacterController.h"

using namespace skeleton;

namespace {

// The looks are built once, on the first call, and live until the program ends, so a Figure may
// hold a reference to one. Their order defines the rider index; an index outside 0 to 4 makes at()
// throw.
const RiderLook& LookOf(int riderIndex) {
    static const std::array<RiderLook, kRiderCount> looks{TovaLook(), KipLook(), MikaLook(), BrunoLook(), VoltLook()};
    return looks.at(riderIndex);
}

/// The joints of a rider, dressed in a look. Poses address them by their names.
class Figure {
public:
    Figure(SceneObject& body, const RiderLook& look, float flutterSeconds)
        : look(look), dye(MakeMaterial("player_hair", look.color)) {
        // The default pose places the joints, so the figure already stands properly before an
        // animator has run.
        const RiderPose stance;
        body.SetLocalScale(kOne * look.size);
        // Spin sits at the body's centre and Figure goes back down by the same amount. At rest the
        // two cancel out, but a rotation of Spin turns rider and board about the centre instead of
        // the feet.
        SceneObject& figure = body.AddChild("Spin", {kUp * kCentre}).AddChild("Figure", {kDown * kCentre});
        // The board and torso must exist before the limbs: the feet hang from the board, while
        // arms and thighs hang from the torso.
        board = &figure.AddChild("Board");
        torso = &Dress(figure.AddChild("Torso", {stance.hips, stance.torso}), look.torso);
        SceneObject& head = Dress(torso->AddChild("Head", {kUp * kNeck, stance.head}), look.head);
        SceneObject& backTail = torso->AddChild("Tail", {look.tailRoot});
        SceneObject& headTail = head.AddChild("Tail", {look.tailRoot});
        // Both tail joints are made for every look, but just one of them gets the mesh.
        AddFlutter(look.tailOnHead ? headTail : backTail, flutterSeconds);
        leftHand = &AddArm("Left", -1, stance.leftHand);
        rightHand = &AddArm("Right", 1, stance.rightHand);
        AddLeg("Left", -1, stance.leftFoot);
        AddLeg("Right", 1, stance.rightFoot);
    }

    /// "MaxLv", and the ornament below it that its animator moves.
    void AddDecoration(AnimatorController motion) {
        SceneObject& decoration = torso->AddChild("MaxLv", {{0, 0.32f, -look.shoulderWidth}});
        const MaterialPtr material = MakeMaterial("max_level");
        material->SetColor("_TintColor", Rgb(0xFFD75E));
        // The ornament is a child so that it can be switched off while the animator, on its
        // parent, stays active and can still receive "Max". Its renderer is not added to
        // `dressed`, so it keeps the gold tint when the rider is dyed.
        decoration.AddChild("Ornament").Add<MeshRenderer>(look.decoration, std::vector{material});
        decoration.Add<Animator>(std::move(motion));
    }

    // Set by the constructor and owned by the scene, so they outlast this Figure.
    SceneObject *board, *torso, *leftHand, *rightHand;
    std::vector<MeshRenderer*> dressed;

private:
    SceneObject& Dress(SceneObject& joint, const MeshPtr& mesh) {
        // The material order has to match the mesh slots: plain first, dyed second. All dressed
        // parts are given the same dye.
        dressed.push_back(&joint.Add<MeshRenderer>(mesh, std::vector{DefaultMaterial(), dye}));
        return joint;
    }

    void AddFlutter(SceneObject& tail, float seconds) {
        // The empty path addresses the Flutter joint itself, which leaves the root's offset on its
        // parent alone. The last key repeats the first, so the loop closes without a jerk.
        Dress(tail.AddChild("Flutter"), look.tail)
            .Add<Animator>(AnimationClip{.length = seconds, .loop = true}.Rotation("", {{0, {7, -9, 12}},
                                                                                        {seconds * 0.28f, {-5, 4, -8}},
                                                                                        {seconds * 0.5f, {8, 10, -14}},
                                                                                        {seconds * 0.76f, {-4, -2, 6}},
                                                                                        {seconds, {7, -9, 12}}}));
    }

    static void Connect(SceneObject& upper, SceneObject& lower, float lowerLength, SceneObject& target,
                        SceneObject& bendSpace, Vec3 bendDirection) {
        auto& reach = upper.Add<TwoBoneReach>();
        reach.lowerBone = &lower;
        reach.lowerLength = lowerLength;
        reach.target = &target;
        reach.bendSpace = &bendSpace;
        reach.bendDirection = bendDirection;
        // Solved once at the end, when the fields are filled in, so that the limb is bent
        // correctly before the first frame.
        reach.Solve();
    }

    /// Returns the hand.
    SceneObject& AddArm(const std::string& name, float side, Vec3 grip) {
        SceneObject& arm =
            Dress(torso->AddChild(name + " Arm", {{side * look.shoulderWidth, kShoulder, 0}}), look.upperArm);
        SceneObject& forearm = Dress(arm.AddChild("Forearm", {kForward * kUpperArm}), look.forearm);
        // Grip and bend direction are both in the torso's space, so the arms go along when the
        // torso leans or turns.
        Connect(arm, forearm, kForearm, torso->AddChild(name + " Grip", {grip}), *torso, {side * 0.6f, -0.5f, -0.7f});
        return forearm.AddChild(name + " Hand", {kForward * kForearm});
    }

    void AddLeg(const std::string& name, float side, const Placement& stance) {
        SceneObject& foot = Dress(board->AddChild(name + " Foot", stance), look.boot);
        SceneObject& thigh =
            Dress(torso->AddChild(name + " Thigh", {{side * look.shoulderWidth * 0.5f, -0.02f, 0}}), look.thigh);
        SceneObject& shin = Dress(thigh.AddChild("Shin", {kForward * kThigh}), look.shin);
        // The foot is both target and bend space: the knee points where the foot does, and the
        // feet stay on the board while the hips move.
        Connect(thigh, shin, kShin, foot, foot, {side * 0.15f, 0.2f, 1});
    }

    const RiderLook& look;
    MaterialPtr dye;
};

// Adds a single key at 0 that switches the ornament on or off for as long as the clip plays.
AnimationClip Shown(AnimationClip clip, bool shown) {
    return clip.Value("Ornament", [](SceneObject& ornament, float on) { ornament.SetActive(on > 0); },
                      {{0, shown ? 1.0f : 0.0f}});
}

AnimatorController::State Breathing() {
    return {"Worn", Shown(AnimationClip{.length = 1.2f, .loop = true}.Scale(
                              "Ornament", {{0, kOne}, {0.6f, {0.88f, 1.05f, 1.6f}}, {1.2f, kOne}}),
                          true)};
}

AnimatorController EarnedDecoration() {
    // Pulse needs no key for visibility, since it is entered from Worn alone, where the ornament
    // is already on. "On" does nothing while the decoration is hidden.
    const AnimationClip pulse =
        AnimationClip{.length = 0.35f}.UniformScale("Ornament", {{0, 1}, {0.08f, 1.35f}, {0.35f, 1}});
    return {.states = {{"Hidden", Shown({}, false)}, Breathing(), {"Pulse", pulse}},
            .transitions = {{.from = "Hidden", .to = "Worn", .trigger = "Max"},
                            {.from = "Worn", .to = "Pulse", .trigger = "On", .fade = 0.04f},
                            {.from = "Pulse", .to = "Worn"}}};
}

void BuildMenuRider(SceneObject& root, const RiderLook& look) {
    SceneObject& body = root.AddChild("Body", {.rotation = {0, 180, 0}});
    // The Figure is a temporary; the joints it made stay in the scene. With Breathing as the sole
    // state, the decoration is shown from the start.
    Figure(body, look, 3).AddDecoration({.states = {Breathing()}});
    root.Add<UICharacterController>().uiCharacterAnimator = &body.Add<Animator>(
        AnimatorController{.states = {{"UI Idle", dances::Idle()}, {"UI Dancing", look.dance}},
                           .transitions = {{.to = "UI Idle", .trigger = "UI Idle", .fade = 0.25f},
                                           {.to = "UI Dancing", .trigger = "UI Dancing", .fade = 0.2f}}});
}

}  // namespace

RiderRig AddRider(SceneObject& parent, int riderIndex) {
    SceneObject& body = parent.AddChild("Character Body");
    Figure figure(body, LookOf(riderIndex), 0.5f);
    figure.AddDecoration(EarnedDecoration());
    // The animator goes on the body after the joints are built, because the paths in its clips
    // start there.
    return {.body = body,
            .animator = body.Add<Animator>(RidingController()),
            .boardMount = figure.board->AddChild("Board Parent"),
            .glider = AddGlider(body),
            .rocket = AddRocket(body),
            .leftHand = *figure.leftHand,
            .rightHand = *figure.rightHand,
            .colored = figure.dressed};
}

void RegisterMenuRiders() {
    for (int index = 0; index < kRiderCount; ++index) {
        // The index is captured by value, as the builder outlives the loop. The look is fetched
        // when the builder runs.
        Templates::Register("Characters/MenuRider" + std::to_string(index),
                            [index](SceneObject& root) { BuildMenuRider(root, LookOf(index)); });
    }
}
