#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/track/TrackKit.h"
#include "content/track/TrackLayout.h"
#include "game/run/track/TolvriderMapAsset.h"

/// A pool's entry for a segment of that layout.
Kestrow::Pool::TolvMapObject MakeSegment(const TrackLayout& layout, Kestrow::Pool::TolvMapDifficulty difficulty,
                                         const std::shared_ptr<TrackKit>& kit);

/// Reads a chapter's track from folders under assets/tracks. The segments of all of them are pooled; the first, coin
/// and finish maps come from the first folder that has them.
Kestrow::Pool::TolvriderMapAsset LoadTracks(const std::vector<std::string>& folders,
                                            const std::shared_ptr<TrackKit>& kit);

/// Scenery for one segment from `z` on. Each `deal` picks other slices.
void AddScenery(SceneObject& parent, float z, int deal, TrackKit& kit);
