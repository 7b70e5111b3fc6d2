#pragma once

#include <array>
#include <functional>
#include <vector>

#include "content/Palette.h"
#include "content/track/TrackMeasures.h"
#include "engine/render/Camera.h"

class MeshBuilder;
class RandomStream;
class SceneObject;

/// Everything that makes a chapter a place of its own. Any chapter's tracks can be laid in any look.
///
/// Meshes are vertex-coloured. Slot 0 is the plain lit material, and slot 1 takes the hero's colour. Keep faces
/// short along z (4 m at most), or they do not follow the world bend.
struct ChapterLook {
    /// A block colour, and the air while the hero wears it.
    struct Mood {
        Color block;
        Color skyTop;
        Color skyBottom;
        Color fog;
    };

    /// Their blocks are marked with a circle, a triangle, a diamond and a pentagon.
    std::array<Mood, track::kColorCount> moods;
    Color fever = Rgb(0xFF3DCB);

    /// The key points of the world bend, 80 m apart.
    std::vector<Vec2> bend{{-30, 10}, {20, 5}, {-40, -5}, {10, -30}, {30, -10}};
    float fogStart = 40;     // metres from the camera
    float fogEnd = 96;       // the head of the track is never nearer than 100
    float horizonDrop = 14;  // the camera's, which makes tall things rise into view
    Light light;

    // The kit's ramps, rails, bridges and gates are built in these.
    Color surface = palette::kSnow;
    Color trim = palette::kTeal;
    Color pit = Rgb(0x5E9BE8);  // the walls of a hole in the track
    Color shadow = Rgb(0x4A5FB5, 0.28f);

    /// The riding surface with both kerbs (out to `kOuterHalfWidth`), from z = 0 to `length`. That is an even number,
    /// and `kSliceLength` except beside a pit. Slices of one length share their mesh.
    std::function<void(MeshBuilder& mesh, float length)> ground;

    /// The terrain and all that stands on it on both sides, or spans the track above 9 m (in `kOverheadSlot`), for one
    /// slice from z = 0 to `kSliceLength`. It is called for each `variant` below `sceneryVariants`, and any may follow
    /// any other.
    std::function<void(MeshBuilder& mesh, RandomStream& random, int variant)> scenery;
    int sceneryVariants = 10;
    /// Adds what moves to the object of such a slice: sails that turn, dolphins. Optional.
    std::function<void(SceneObject& slice, int variant)> motion;

    /// Fills an object that stays under the camera at ground level and never turns. The camera looks all round in the
    /// intro, and down from 45 m on a rocket. Optional.
    std::function<void(SceneObject& holder)> skyline;
    /// Fills an object that rides on the camera: snowfall, petals. Optional.
    std::function<void(SceneObject& holder)> air;
    /// The chapter in small for the menu: an island 6 m across and up to 3.5 m tall, with its ground at y = 0, to be
    /// seen from -z and above. Slot 0 only.
    std::function<void(MeshBuilder& mesh)> island;
};
