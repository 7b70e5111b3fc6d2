/*
 * Defines the poses and clips of a rider during a run and joins them into one state machine. Clips
 * on the snow mostly start and end in kStance, and those in the air lead to kAirborne, so that
 * they follow on from one another. BuildController gives each clip a state entered by the trigger
 * of the same name, and RidingController builds the whole once and hands it out to all riders.
 * Hang and Soar are variations of HangingPose.
 */
#include "content/models/riders/RiderMotion.h"

#include "content/models/riders/RiderDances.h"
#include "engine/animation/Animator.h"

namespace {

using skeleton::kAnkle;

// On the snow

const RiderPose kStance;
// The head's turn works against the torso's, here -36 against 46, because the head hangs from the
// torso. The other riding poses do likewise; change one angle without the other and the rider
// looks away from the slope.
const RiderPose kSquat{.hips = {-0.1f, 0.42f, -0.03f},
                       .torso = {36, 46, 0},
                       .head = {-28, -36, 14},
                       .leftHand = {-0.56f, 0.16f, 0.24f},
                       .rightHand = {0.56f, 0.1f, 0.18f}};

AnimationClip Cruise() {
    const RiderPose low{.board = {kZero, {0, 17, 0}},
                        .hips = {-0.07f, 0.54f, 0},
                        .torso = {23, 37, -7},
                        .head = {-18, -27, 9},
                        .leftHand = {-0.66f, 0.34f, -0.06f},
                        .rightHand = {0.62f, 0.2f, 0.16f}};
    const RiderPose back{.board = {kZero, {0, 7, 0}},
                         .hips = {-0.04f, 0.55f, -0.05f},
                         .torso = {20, 26, 0},
                         .head = {-15, -18, 3},
                         .leftHand = {-0.64f, 0.16f, -0.02f},
                         .rightHand = {0.66f, 0.33f, 0.1f}};
    // The stance comes between the two leaning poses, so the rider sways through the middle. Carve
    // has the same length and key times, which keeps the two in step while "Direction" blends them
    // in the Ride state.
    return PoseLoop(2, {{0, kStance}, {0.5f, low}, {1, kStance}, {1.5f, back}});
}

AnimationClip Carve() {
    const RiderPose deep{.hips = {-0.09f, 0.47f, 0},
                         .torso = {30, 36, 0},
                         .head = {-24, -28, 10},
                         .leftHand = {-0.68f, 0.36f, 0.04f},
                         .rightHand = {0.68f, 0.32f, -0.04f}};
    // A copy, so that just the differences need stating: the hips sink to 0.44 and the hands move
    // to 0.28 and 0.40.
    RiderPose deeper = deep;
    deeper.hips.y -= 0.03f;
    deeper.leftHand.y -= 0.08f;
    deeper.rightHand.y += 0.08f;
    // The one-second bob is written out twice to fill the two seconds of Cruise.
    return PoseLoop(2, {{0, deep}, {0.5f, deeper}, {1, deep}, {1.5f, deeper}});
}

AnimationClip Land() {
    // The squat is held for 0.12 seconds, longer than the 0.09 fade into this state, so the rider
    // is seen fully crouched before he rises.
    return PoseClip({{0, kSquat}, {0.12f, kSquat}, {0.4f, kStance}});
}

AnimationClip Stumble() {
    const RiderPose thrown{.board = {{0, 0.1f, 0}, {-14, -24, 0}},
                           .hips = {0, 0.66f, -0.16f},
                           .torso = {-28, 16, 10},
                           .head = {-20, 0, 0},
                           .leftHand = {-0.48f, 0.76f, 0.1f},
                           .rightHand = {0.6f, 0.6f, -0.14f}};
    // The board swings -24, 22 and then -10 degrees over the three poses, so the wobble dies down
    // before the stance returns.
    const RiderPose pitched{.board = {kZero, {0, 22, 0}},
                            .hips = {0, 0.54f, 0.06f},
                            .torso = {42, 56, -14},
                            .head = {6, -20, 0},
                            .leftHand = {-0.6f, 0.2f, -0.24f},
                            .rightHand = {0.46f, 0.72f, 0.2f}};
    const RiderPose caught{.board = {kZero, {0, -10, 0}},
                           .torso = {4, 26, 12},
                           .head = {-6, -30, -10},
                           .leftHand = {-0.6f, 0.62f, 0.1f},
                           .rightHand = {0.56f, 0.08f, -0.16f}};
    return PoseClip(
        {{0, kStance}, {0.1f, thrown, Easing::OutQuad}, {0.32f, pitched}, {0.52f, caught}, {0.75f, kStance}});
}

AnimationClip Smash(const RiderPose& blow) {
    // The blow is reached at 0.08 and held until 0.16. Without the second key he would start to
    // draw back at once, and the hit would hardly be seen.
    return PoseClip({{0, kStance}, {0.08f, blow, Easing::OutQuad}, {0.16f, blow}, {0.4f, kStance}});
}

const RiderPose kJab{.hips = {-0.02f, 0.54f, 0.08f},
                     .torso = {18, 72, 12},
                     .head = {-10, -58, 0},
                     .leftHand = {-0.68f, 0.5f, 0.14f},
                     .rightHand = {0.3f, 0.24f, 0.24f}};
const RiderPose kUppercut{.hips = {-0.02f, 0.67f, 0.04f},
                          .torso = {2, 4, 8},
                          .head = {-16, 0, -4},
                          .leftHand = {-0.42f, 0.08f, -0.14f},
                          .rightHand = {0.42f, 0.8f, 0.16f}};

AnimationClip Grind() {
    // The feet hang from the board and turn across the rail with it, while the torso keeps its
    // own, smaller turn.
    const Placement across{kZero, {0, -68, 0}};
    const RiderPose tipped{.spin = {0, 0, 4},
                           .board = across,
                           .hips = {0, 0.53f, -0.05f},
                           .torso = {20, 6, 5},
                           .head = {-14, -4, -6},
                           .leftHand = {-0.68f, 0.26f, 0},
                           .rightHand = {0.66f, 0.52f, 0}};
    const RiderPose righted{.spin = {0, 0, -4},
                            .board = across,
                            .hips = {0, 0.5f, -0.05f},
                            .torso = {24, 12, -5},
                            .head = {-18, -8, 6},
                            .leftHand = {-0.66f, 0.52f, 0},
                            .rightHand = {0.68f, 0.26f, 0}};
    // The spin rocks the whole figure from 4 to -4 degrees as the hands trade heights, so the arms
    // seem to keep the balance.
    return PoseLoop(0.8f, {{0, tipped}, {0.4f, righted}});
}

/// Thrown up, he lands on his seat and sits there dazed.
AnimationClip Crash() {
    const RiderPose thrown{.spin = {-35, 0, 0},
                           .board = {{0, 0.5f, 0.15f}, {-20, -40, 0}},
                           .hips = {0, 1.05f, -0.1f},
                           .torso = {-15, 15, 0},
                           .head = {-20, 0, 0},
                           .leftHand = {-0.5f, 0.75f, 0},
                           .rightHand = {0.5f, 0.75f, 0}};
    const RiderPose flat{.board = {{0, 0.26f, 0.4f}, {0, -85, 70}},
                         .hips = {0, 0.17f, -0.25f},
                         .torso = {-68, 0, 0},
                         .head = {14, 0, 0},
                         .leftHand = {-0.66f, 0.5f, 0},
                         .rightHand = {0.66f, 0.5f, 0},
                         .wind = 0};
    // Starting from a copy keeps the hips on the ground at 0.17 and the wind at 0; the board
    // settles a little, and the torso comes up from -68 to -8 degrees.
    RiderPose seated = flat;
    seated.board.position.y = 0.19f;
    seated.torso = {-8, 0, 5};
    seated.head = {6, 10, 14};
    seated.leftHand = {-0.44f, -0.04f, -0.14f};
    seated.rightHand = {0.38f, 0.66f, 0.1f};
    RiderPose swaying = seated;
    swaying.torso.z = -5;
    swaying.head = {10, -10, -12};
    // OutQuad slows the throw towards its top and InQuad speeds up the fall. The clip does not
    // loop and "Die" has no way back to Ride, so it ends with the rider seated.
    return PoseClip({{0, kStance},
                     {0.25f, thrown, Easing::OutQuad},
                     {0.55f, flat, Easing::InQuad},
                     {0.95f, flat},
                     {1.4f, seated},
                     {1.9f, swaying},
                     {2.4f, seated},
                     {2.9f, swaying},
                     {3.5f, seated}});
}

// In the air

const RiderPose kSpring{.board = {{0, 0.04f, 0}, {-14, 0, 0}},
                        .hips = {-0.02f, 0.74f, -0.04f},
                        .torso = {2, 36, 0},
                        .leftHand = {-0.56f, 0.64f, 0.14f},
                        .rightHand = {0.6f, 0.56f, 0}};
const RiderPose kAirborne{.board = {{0, 0.1f, 0}, {-4, 12, 0}},
                          .hips = {-0.05f, 0.66f, 0},
                          .torso = {18, 28, 0},
                          .leftHand = {-0.66f, 0.44f, 0.1f},
                          .rightHand = {0.66f, 0.4f, 0}};

RiderPose ToeGrab() {
    RiderPose pose{.spin = {0, 55, 0},
                   .board = {{0.04f, 0.4f, 0}, {0, 0, 24}},
                   .hips = {-0.12f, 0.8f, 0},
                   .torso = {48, 62, -10},
                   .head = {-30, -40, 20},
                   .leftHand = {-0.56f, 0.7f, -0.14f}};
    // The grip comes last, because it is worked out from the rest of the pose: hands are placed
    // relative to the torso, but this point lies on the board. Moving board, hips or torso
    // afterwards would take the hand off it.
    pose.rightHand = pose.Gripping({0.2f, 0.06f, -0.08f});
    return pose;
}

RiderPose NoseGrab() {
    RiderPose pose{.spin = {0, -60, 0},
                   .board = {{0, 0.34f, 0.06f}, {-40, 0, 0}},
                   .hips = {-0.04f, 0.8f, -0.1f},
                   .torso = {16, 60, 16},
                   .head = {-8, -48, -6},
                   .rightHand = {0.62f, 0.64f, -0.06f}};
    // The point is near the front end of the board, at z 0.66; TailGrab takes the matching point
    // at -0.66.
    pose.leftHand = pose.Gripping({0, 0.12f, 0.66f});
    return pose;
}

RiderPose TailGrab() {
    RiderPose pose{.spin = {0, 62, 0},
                   .board = {{0, 0.34f, -0.04f}, {38, 12, 0}},
                   .hips = {-0.03f, 0.8f, 0.08f},
                   .torso = {8, 66, -20},
                   .head = {-4, -50, 10},
                   .leftHand = {-0.6f, 0.66f, 0.06f}};
    pose.rightHand = pose.Gripping({0, 0.12f, -0.66f});
    return pose;
}

/// The back arched, and the board kicked up behind to show its base.
const RiderPose kKickOut{.board = {{0, 0.5f, -0.42f}, {0, -80, -75}},
                         .hips = {0, 0.74f, 0.1f},
                         .torso = {-6, 6, 0},
                         .head = {-16, -4, 0},
                         .leftHand = {-0.6f, 0.68f, 0},
                         .rightHand = {0.6f, 0.68f, 0}};

AnimationClip Jump(const RiderPose& trick) {
    // The first pose is held for 0.1 seconds, as long as the fade into a jump, so the push-off is
    // still seen. The trick is held from 0.36 to 0.7, and then the rider waits in kAirborne for
    // the next trigger.
    return PoseClip({{0, kSpring}, {0.1f, kSpring}, {0.36f, trick}, {0.7f, trick}, {1, kAirborne}});
}

/// One whole turn of rider and board, held in a trick.
AnimationClip Somersault(RiderPose trick, Vec3 turn) {
    // The spin of the last pose is the full turn, which looks the same as no spin at all.
    RiderPose after = kAirborne;
    after.spin = turn;
    // This replaces the trick's own spin. A hand gripping the board stays on it, because the spin
    // carries board and torso together. For a turn of -360 the trick is at its clearest at -180.
    trick.spin = turn / 2.0f;
    // InSine ends as fast as OutSine begins, and both halves take 0.35 seconds, so the turn runs
    // through the trick without a stop.
    return PoseClip({{0, kAirborne}, {0.35f, trick, Easing::InSine}, {0.7f, after, Easing::OutSine}});
}

AnimationClip Hang() {
    RiderPose kick = HangingPose();
    // One foot is lifted, and the mirrored key lifts the other, so the legs kick in turn. The
    // hands are placed symmetrically and therefore stay where they hold on.
    kick.leftFoot.position += Vec3{0, 0.14f, 0.02f};
    kick.head.y = 10;
    return PoseLoop(1.1f, {{0, kick}, {0.55f, kick.Mirrored()}});
}

/// With no handles to hold: arms spread like wings.
AnimationClip Soar() {
    RiderPose banked = HangingPose();
    banked.spin.z = 7;
    banked.leftHand = {-0.7f, 0.36f, -0.04f};
    banked.rightHand = {0.7f, 0.44f, 0};
    // Mirroring turns the bank of 7 degrees into -7, so he rolls gently from side to side.
    return PoseLoop(1.6f, {{0, banked}, {0.8f, banked.Mirrored()}});
}

AnimatorController BuildController() {
    AnimatorController riding;
    // Ride comes first because the rider starts in it. It has no trigger of its own; the brief
    // states at the end lead back to it.
    riding.states.push_back({.name = "Ride", .clip = Cruise(), .blendParameter = "Direction", .blendClip = Carve()});
    // The name serves as both state and trigger. As no `from` is given, the trigger works from any
    // state, so a jump can interrupt a landing.
    const auto onTrigger = [&](const std::string& name, AnimationClip clip, float fade) {
        riding.states.push_back({.name = name, .clip = std::move(clip)});
        riding.transitions.push_back({.to = name, .trigger = name, .fade = fade});
    };
    // Triggers set in one frame are taken in this order, so the later ones prevail.
    onTrigger("Run", Land(), 0.09f);
    onTrigger("Same Color Hitted", Smash(kJab), 0.05f);
    onTrigger("Same Color Hitted 2", Smash(kUppercut), 0.05f);
    onTrigger("Hitted", Stumble(), 0.05f);
    // The number in the trigger picks the trick. These states are not among the brief ones below,
    // so a jump lasts until another trigger, such as "Run" on landing, ends it.
    onTrigger("Jump", Jump(ToeGrab()), 0.1f);
    onTrigger("Jump2", Jump(NoseGrab()), 0.1f);
    onTrigger("Jump3", Jump(TailGrab()), 0.1f);
    onTrigger("Jump4", Jump(kKickOut), 0.1f);
    // The sign sets the direction: left and right turn about the upright axis, up and down about
    // the sideways one.
    onTrigger("Acrobatic Left", Somersault(NoseGrab(), {0, -360, 0}), 0.08f);
    onTrigger("Acrobatic Right", Somersault(TailGrab(), {0, 360, 0}), 0.08f);
    onTrigger("Acrobatic Up", Somersault(ToeGrab(), {360, 0, 0}), 0.08f);
    onTrigger("Acrobatic Down", Somersault(kKickOut, {-360, 0, 0}), 0.08f);
    onTrigger("LineRun", Grind(), 0.14f);
    onTrigger("Fly", Hang(), 0.2f);
    // The same clip as "Fly", but a state of its own, since each trigger leads to the state of its
    // name.
    onTrigger("Rocket", Hang(), 0.2f);
    onTrigger("Fly In Center", Soar(), 0.25f);
    onTrigger("UI Dancing", VictoryOnBoard(), 0.2f);
    // Last in the order, so a crash wins over a hit or jump triggered in the same frame.
    onTrigger("Die", Crash(), 0.08f);
    // These clips play once and return to Ride without a trigger. The names must match the states
    // above.
    for (const char* brief : {"Run", "Same Color Hitted", "Same Color Hitted 2", "Hitted"}) {
        riding.transitions.push_back({.from = brief, .to = "Ride", .fade = 0.15f});
    }
    return riding;
}

}  // namespace

std::shared_ptr<const AnimatorController> RidingController() {
    // Built on the first call and constant from then on, so the riders can share it; a state
    // machine that differs for one rider needs a copy.
    static const auto controller = std::make_shared<const AnimatorController>(BuildController());
    return controller;
}

RiderPose HangingPose() {
    // The torso leans forward by 42 degrees and the head back by 36, so he still looks ahead. The
    // feet trail 0.64 behind with their toes down.
    return {.hips = {0, 0.75f, -0.2f},
            .torso = {42, 0, 0},
            .head = {-36, 0, 0},
            .leftHand = {-0.46f, 0.76f, 0.02f},
            .rightHand = {0.46f, 0.76f, 0.02f},
            .leftFoot = {{-0.15f, kAnkle + 0.24f, -0.64f}, {75, -8, 0}},
            .rightFoot = {{0.15f, kAnkle + 0.24f, -0.64f}, {75, 8, 0}}};
}
