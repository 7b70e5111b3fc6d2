#pragma once

#include <memory>

#include "content/track/TrackKit.h"
#include "game/run/theme/ThemeAsset.h"

/// The theme of a scene in the kit's look.
ThemeAsset MakeTheme(const std::shared_ptr<TrackKit>& kit);
