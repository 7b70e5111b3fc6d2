#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/track/PieceKind.h"

/// What stands on one segment. docs/tracks.md describes the text it is read from.
struct TrackLayout {
    std::string name;  // its file under assets/tracks, without the ending
    std::vector<PieceSpot> pieces;

    /// A mistake is a `FatalError` that names the file and the line.
    static TrackLayout Parse(std::string_view text, const std::string& file);
    /// By its path under assets/.
    static TrackLayout Load(const std::string& file);

    /// Adds every piece as a child of `parent`.
    void Build(SceneObject& parent, TrackKit& kit) const;
};
