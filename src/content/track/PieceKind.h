#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/track/TrackMeasures.h"
#include "engine/math/Math.h"

class SceneObject;
class TrackKit;
struct PieceKind;

using PieceOptions = std::map<std::string, float, std::less<>>;

/// One piece of a layout.
struct PieceSpot {
    const PieceKind* kind = nullptr;
    char mark = 'x';        // its letter in the picture of the lanes
    Vec3 position = kZero;  // of the middle of its near edge, in the segment
    int lanes = 1;          // that it covers
    PieceOptions options;   // all those of its kind

    float Width() const { return lanes * track::kLaneWidth; }
    /// From its middle to that of one of its lanes, which count from 0 at the left.
    float LaneOffset(int lane) const { return (lane - (lanes - 1) / 2.0f) * track::kLaneWidth; }
    /// Its lanes between two distances from its near edge, in the segment.
    Bounds Footprint(float from, float to) const;
    /// Throws for an option that its kind does not declare.
    float operator[](std::string_view option) const { return options.at(std::string(option)); }
};

/// A word of the layouts, and what it builds.
struct PieceKind {
    std::string name;
    std::string marks = "x";  // the letters that it may be drawn with
    bool spans = false;       // neighbouring lanes with the same letter are one wide piece, and not one each
    PieceOptions options;     // with their defaults
    /// Fills `piece`, which stands at the spot and is named after the kind.
    std::function<void(SceneObject& piece, const PieceSpot& spot, TrackKit& kit)> build;
    /// What is wrong with a piece, or nothing. Optional.
    std::function<std::string(const PieceSpot& spot)> check;
    bool cutsGround = false;  // the whole track has no ground for its option "length"
    /// Where it may hurt a hero of any colour. A layout must leave a way round these. Optional.
    std::function<std::vector<Bounds>(const PieceSpot& spot)> dangers;
};

/// For a piece that endangers its own lanes between two distances from its near edge.
decltype(PieceKind::dangers) DangerAlong(float from, float to);

/// The table of kinds. Any file may add to it before the first scene is built.
namespace PieceKinds {
void Register(PieceKind kind);
/// Null for an unknown name.
const PieceKind* Find(std::string_view name);
}  // namespace PieceKinds
