/*
 * Makes looping dances out of a few steps each. A dance lists its steps as changes from a plain
 * stand, Standing turns them into full poses, and BothSides sets them to a beat and repeats them
 * mirrored, so a dance describes one side only. VictoryOnBoard skips these helpers and writes its
 * poses directly, because there the feet stay on the board.
 */
#include "content/models/riders/RiderDances.h"

#include "content/models/riders/RiderPose.h"

namespace {

/// What a dance step changes of a plain stand.
struct Step {
    float hop = 0;  // metres off the ground
    // Degrees about the upright axis.
    float turn = 0;
    Vec2 hips{0, 0};  // sideways, and down into the knees
    Vec3 torso = kZero;
    Vec3 head = kZero;
    Vec3 leftHand{-0.38f, -0.06f, 0.06f};
    Vec3 rightHand{0.38f, -0.06f, 0.06f};
    // There is no such field for the right foot: it stays planted until the mirrored half swaps
    // the sides.
    Vec3 leftFoot = kZero;  // from where it stands
};

// The feet hang from the board, so the board is lowered by the height of its deck to bring them to
// the ground. A hop lifts board and hips alike: with 0.16 the board goes to 0.10 and the hips to
// 0.85. Bending the knees lowers the hips alone.
RiderPose Standing(const Step& step) {
    constexpr float kDeckHeight = 0.06f;
    return {.spin = {0, step.turn, 0},
            .board = {{0, step.hop - kDeckHeight, 0}},
            .hips = {step.hips.x, 0.69f + step.hop - step.hips.y, 0},
            .torso = step.torso,
            .head = step.head,
            .leftHand = step.leftHand,
            .rightHand = step.rightHand,
            .leftFoot = {Vec3{-0.15f, skeleton::kAnkle, 0} + step.leftFoot, {0, -14, 0}},
            .rightFoot = {{0.15f, skeleton::kAnkle, 0}, {0, 14, 0}},
            .wind = step.hop};
}

/// Dances the steps, one a beat, and then again to the other side.
AnimationClip BothSides(float beat, const std::vector<Step>& steps, Easing easing = Easing::InOutSine) {
    PoseKeys keys;
    for (const bool mirrored : {false, true}) {
        for (const Step& step : steps) {
            const RiderPose pose = Standing(step);
            // The number of keys so far gives the time of the next one. Two steps at a beat of
            // 0.21 land on 0, 0.21, 0.42 and 0.63.
            keys.push_back({beat * static_cast<float>(keys.size()), mirrored ? pose.Mirrored() : pose, easing});
        }
    }
    // One beat longer than the last key, which leaves time to move back to the first pose: 0.84 in
    // that example.
    return PoseLoop(beat * static_cast<float>(keys.size()), keys);
}

}  // namespace

AnimationClip dances::Idle() {
    // The second step is symmetrical, so the weight passes through the middle between left and
    // right. The loop takes 4 * 1.1 = 4.4 seconds.
    return BothSides(1.1f, {{.hips = {0.015f, 0.02f}, .torso = {2, 4, 2}, .head = {2, 10, -3}}, {.head = {-3, 0, 0}}});
}

AnimationClip dances::Cheer() {
    const Step clap{
        .hips = {0, 0.12f}, .torso = {10, 0, 0}, .leftHand = {-0.09f, 0.3f, 0.36f}, .rightHand = {0.09f, 0.3f, 0.36f}};
    const Step wave{.hips = {0.07f, 0.02f},
                    .torso = {0, 10, -9},
                    .head = {-6, -8, -8},
                    .leftHand = {-0.36f, 0.04f, 0.04f},
                    .rightHand = {0.5f, 0.76f, 0.08f},
                    .leftFoot = {-0.1f, 0.1f, 0.04f}};
    const Step leap{
        .hop = 0.18f, .head = {-12, 0, 0}, .leftHand = {-0.54f, 0.74f, 0.04f}, .rightHand = {0.54f, 0.74f, 0.04f}};
    // Claps separate the bigger moves, so each of them starts from the same low, symmetrical pose.
    // Twelve beats make 3.12 seconds.
    return BothSides(0.26f, {clap, wave, clap, wave, clap, leap});
}

AnimationClip dances::Bounce() {
    const Step dip{.hips = {0, 0.16f},
                   .torso = {14, 0, 0},
                   .head = {-10, 0, 0},
                   .leftHand = {-0.26f, 0.26f, 0.26f},
                   .rightHand = {0.26f, 0.26f, 0.26f}};
    const Step kick{.hop = 0.16f,
                    .turn = 25,
                    .torso = {-6, 0, -10},
                    .head = {0, -16, 10},
                    .leftHand = {-0.64f, 0.56f, 0},
                    .rightHand = {0.6f, 0.16f, 0},
                    .leftFoot = {-0.22f, 0.24f, 0.22f}};
    return BothSides(0.21f, {dip, kick});
}

AnimationClip dances::Disco() {
    // Shared by both steps, so this hand rests on the hip for half the dance and the other hand
    // for the mirrored half.
    const Vec3 onHip{-0.24f, 0.04f, 0.05f};
    const Step low{.hips = {-0.07f, 0.08f},
                   .torso = {10, -20, -8},
                   .head = {8, 0, 8},
                   .leftHand = onHip,
                   .rightHand = {0, 0.08f, 0.32f}};
    const Step high{.hips = {0.08f, 0.02f},
                    .torso = {-4, 14, 10},
                    .head = {-12, 10, -6},
                    .leftHand = onHip,
                    .rightHand = {0.52f, 0.76f, 0.08f},
                    .leftFoot = {-0.06f, 0.03f, 0.08f}};
    return BothSides(0.3f, {low, high, low, high});
}

AnimationClip dances::Stomp() {
    const Step flex{.hips = {0.08f, 0.04f},
                    .torso = {-4, 0, -12},
                    .head = {-6, -14, 6},
                    .leftHand = {-0.56f, 0.64f, 0},
                    .rightHand = {0.56f, 0.64f, 0},
                    .leftFoot = {-0.16f, 0.24f, 0.1f}};
    // The left foot comes down from 0.24 to the ground while the hips drop from 0.65 to 0.51,
    // which gives the stamp its weight.
    const Step stamp{.hips = {-0.04f, 0.18f},
                     .torso = {16, 0, 4},
                     .head = {-12, 0, 0},
                     .leftHand = {-0.26f, 0.06f, 0.32f},
                     .rightHand = {0.26f, 0.06f, 0.32f},
                     .leftFoot = {-0.14f, 0, 0}};
    return BothSides(0.38f, {flex, stamp}, Easing::InOutCubic);
}

AnimationClip dances::Clockwork() {
    const Step signal{
        .hips = {0, 0.06f}, .head = {0, 35, 0}, .leftHand = {-0.48f, 0.1f, 0.04f}, .rightHand = {0.48f, 0.64f, 0.04f}};
    // The head hangs from the torso, so its -35 degrees cancel the torso's 35 and the face keeps
    // looking ahead. The tilt below does the same with 16.
    const Step carry{.hips = {0, 0.12f},
                     .torso = {0, 35, 0},
                     .head = {0, -35, 0},
                     .leftHand = {-0.24f, 0.16f, 0.3f},
                     .rightHand = {0.24f, 0.36f, 0.44f}};
    const Step tilt{.hips = {0.05f, 0.03f},
                    .torso = {0, 0, 16},
                    .head = {0, 0, -16},
                    .leftHand = {-0.72f, 0.37f, 0},
                    .rightHand = {0.72f, 0.37f, 0}};
    // OutQuint covers most of the way at once and then almost stands still, which makes the moves
    // look mechanical.
    return BothSides(0.34f, {signal, carry, tilt}, Easing::OutQuint);
}

AnimationClip VictoryOnBoard() {
    // From here the hips rise by 0.32 but the board by 0.15, so the legs stretch during the jump.
    const RiderPose gather{
        .hips = {-0.05f, 0.52f, 0}, .leftHand = {-0.36f, 0.44f, 0.2f}, .rightHand = {0.36f, 0.44f, 0.2f}};
    const RiderPose cheer{.board = {{0, 0.15f, 0}},
                          .hips = {0, 0.84f, 0},
                          .torso = {-6, 36, 0},
                          .leftHand = {-0.5f, 0.76f, 0},
                          .rightHand = {0.5f, 0.76f, 0}};
    return PoseLoop(0.6f, {{0, gather}, {0.3f, cheer}});
}
