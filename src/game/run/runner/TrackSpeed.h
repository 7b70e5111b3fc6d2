#pragma once

#include "game/run/flow/LevelManager.h"

namespace Carrowen::Pathwright {

/// What moving props multiply their own speed by; 1 in a scene without a level manager.
inline float TrackSpeed() {
    return LevelManager::IsExist() ? LevelManager::Instance().Speed : 1;
}

}  // namespace Carrowen::Pathwright
