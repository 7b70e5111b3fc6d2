#pragma once

/// The measures that every chapter's track shares, in metres. The ground's top is at y = 0.
namespace track {

inline constexpr float kSegmentLength = 100;
inline constexpr int kLaneCount = 5;
inline constexpr float kLaneWidth = 1.7f;
/// From the middle to the inside of a kerb.
inline constexpr float kHalfWidth = 4.5f;
/// From the middle to the outside of a kerb, where the scenery's terrain begins.
inline constexpr float kOuterHalfWidth = 5.2f;
/// Ground and scenery are cut into slices of this length, so that what is out of sight is not drawn.
inline constexpr float kSliceLength = 20;
/// Above the top of a rocket's flight: volumes that must not be missed reach up to here.
inline constexpr float kSkyHeight = 70;
inline constexpr float kPitDepth = 9;
inline constexpr int kColorCount = 4;
/// The material slot of scenery that spans the track.
inline constexpr int kOverheadSlot = 2;

/// The middle of a lane; they count from 0 at the left.
constexpr float LaneX(float lane) {
    return (lane - (kLaneCount - 1) / 2.0f) * kLaneWidth;
}

}  // namespace track
