/*
 * Turns key poses into the tracks of an animation clip, one for each moving node of the rider's
 * figure. Poses are first shaped by mirroring or by placing a hand on the board, then `PoseClip`
 * reads each field out of all keys, and `PoseLoop` adds a closing key before it does the same.
 */
#include "content/models/riders/RiderPose.h"

namespace {

Vec3 MirrorPoint(Vec3 point) {
    return {-point.x, point.y, point.z};
}
Vec3 MirrorTurn(Vec3 angles) {
    // A reflection in x keeps turns about x and reverses those about y and z: {18, 32, -4} becomes
    // {18, -32, 4}.
    return {angles.x, -angles.y, -angles.z};
}
Placement Mirror(const Placement& at) {
    return {MirrorPoint(at.position), MirrorTurn(at.rotation)};
}

/// A tail lies along -z: this lets it droop without wind, and keeps it in the wind when its wearer turns.
Vec3 TailTurn(float wind, Vec3 wearer) {
    constexpr float kCrosswind = 42;  // degrees; straight back, it would point at the camera and not be seen
    // In full wind the wearer's own turn is taken off: a torso of {18, 32, -4} gives a pitch of 2
    // - 12.6 and a yaw of 42 - 32.
    return {Lerp(-72, 2 - wearer.x * 0.7f, wind), (kCrosswind - wearer.y) * wind, 0};
}

template <class Read>
std::vector<Keyframe<Vec3>> Track(const PoseKeys& keys, Read read) {
    std::vector<Keyframe<Vec3>> track;
    for (const auto& key : keys) track.push_back({key.time, std::invoke(read, key.value), key.easing});
    return track;
}

void AddPlacement(AnimationClip& clip, const std::string& path, const PoseKeys& keys, Placement RiderPose::*part) {
    // Only position and rotation are animated; a scale in the placement has no effect.
    clip.Position(path, Track(keys, [part](const RiderPose& pose) { return (pose.*part).position; }));
    clip.Rotation(path, Track(keys, [part](const RiderPose& pose) { return (pose.*part).rotation; }));
}

}  // namespace

RiderPose RiderPose::Mirrored() const {
    // In the order of the fields' declaration, with each right limb in the left one's place. A new
    // field must be added here too.
    return {MirrorTurn(spin),       Mirror(board),         MirrorPoint(hips), MirrorTurn(torso), MirrorTurn(head),
            MirrorPoint(rightHand), MirrorPoint(leftHand), Mirror(rightFoot), Mirror(leftFoot),  wind};
}

Vec3 RiderPose::Gripping(Vec3 onBoard) const {
    // The inverse of `Locate`: hips, torso and board must be final before this is called, or the
    // hand misses the board.
    return glm::conjugate(Euler(torso)) * (board.position + Euler(board.rotation) * onBoard - hips);
}

Vec3 RiderPose::Locate(Vec3 hand) const {
    return hips + Euler(torso) * hand;
}

AnimationClip PoseClip(const PoseKeys& keys) {
    const std::string board = "Spin/Figure/Board", torso = "Spin/Figure/Torso";
    // There must be at least one key, and the last must be the latest.
    AnimationClip clip{.length = keys.back().time};
    AddPlacement(clip, board, keys, &RiderPose::board);
    AddPlacement(clip, board + "/Left Foot", keys, &RiderPose::leftFoot);
    AddPlacement(clip, board + "/Right Foot", keys, &RiderPose::rightFoot);
    clip.Rotation("Spin", Track(keys, &RiderPose::spin))
        .Position(torso, Track(keys, &RiderPose::hips))
        .Rotation(torso, Track(keys, &RiderPose::torso))
        .Position(torso + "/Left Grip", Track(keys, &RiderPose::leftHand))
        .Position(torso + "/Right Grip", Track(keys, &RiderPose::rightHand))
        .Rotation(torso + "/Head", Track(keys, &RiderPose::head))
        .Rotation(torso + "/Tail", Track(keys, [](const RiderPose& p) { return TailTurn(p.wind, p.torso); }))
        .Rotation(torso + "/Head/Tail",
                  Track(keys, [](const RiderPose& p) { return TailTurn(p.wind, p.torso + p.head); }));
    return clip;
}

AnimationClip PoseLoop(float length, PoseKeys keys) {
    // `length` must lie beyond the last key's time, since this key closes the loop.
    keys.push_back({length, keys.front().value, keys.front().easing});
    AnimationClip clip = PoseClip(keys);
    clip.loop = true;
    return clip;
}
