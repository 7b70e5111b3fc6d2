#pragma once

#include "engine/math/Color.h"
#include "game/core/singleton/Singleton.h"

/// The main menu, with its carousel of stages.
class MainUIController : public Singleton<MainUIController> {
public:
    /// Of colour set `idx` of the stage in front.
    Color GetStageColor(int idx) const;
};
