#pragma once

#include "content/track/TrackKit.h"

/// "finish".
void RegisterGates();

/// The marker of the best distance. Its origin is 2 m above the track.
void BuildBestMarker(SceneObject& marker, TrackKit& kit);
