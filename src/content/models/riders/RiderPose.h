#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"

/// The measures that all riders share, in metres, so that one set of poses fits them all.
namespace skeleton {

inline constexpr float kAnkle = 0.18f;  // above the board's base
inline constexpr float kCentre = 0.8f;  // what a trick turns about
inline constexpr float kThigh = 0.3f, kShin = 0.28f;
inline constexpr float kUpperArm = 0.24f, kForearm = 0.27f;
inline constexpr float kShoulder = 0.37f, kNeck = 0.46f;  // above the hips

}  // namespace skeleton

/// Where a rider's trunk, hands and feet are; knees and elbows follow. The defaults are the riding stance: left foot
/// ahead, chest to the right, eyes down the slope.
struct RiderPose {
    Vec3 spin = kZero;  // of rider and board together
    Placement board{kZero, {0, 12, 0}};
    Vec3 hips{-0.05f, 0.6f, -0.02f};
    Vec3 torso{18, 32, -4};
    Vec3 head{-14, -22, 6};                                        // on the torso
    Vec3 leftHand{-0.67f, 0.24f, -0.04f};                          // from the hips, along the torso's axes
    Vec3 rightHand{0.64f, 0.24f, 0.14f};                           // likewise
    Placement leftFoot{{0, skeleton::kAnkle, 0.25f}, {0, 48, 0}};  // on the board
    Placement rightFoot{{0, skeleton::kAnkle, -0.25f}, {0, 72, 0}};
    float wind = 1;  // 0: a scarf hangs; 1: it streams behind

    /// The same figure with left and right exchanged.
    RiderPose Mirrored() const;
    /// The hand position that holds a point of the board.
    Vec3 Gripping(Vec3 onBoard) const;
    /// Where a hand is, from the rider's origin.
    Vec3 Locate(Vec3 hand) const;
};

using PoseKeys = std::vector<Keyframe<RiderPose>>;

/// Passes through the poses and holds the last.
AnimationClip PoseClip(const PoseKeys& keys);
/// Passes through the poses, and is back at the first after `length` seconds.
AnimationClip PoseLoop(float length, PoseKeys keys);
