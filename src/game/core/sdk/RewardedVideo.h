#pragma once

#include <functional>

#include "engine/base/Ref.h"

/// Asks for a rewarded video. `watched` is called if it is seen to its end, else `notWatched`; neither once `owner` is
/// gone. Returns false, and calls neither, when no video is ready.
bool ShowRewardedVideo(const Tracked& owner, std::function<void()> watched, std::function<void()> notWatched = {});
