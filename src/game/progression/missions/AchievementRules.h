#pragma once

#include "game/core/achievements/CwAchievementRules.h"

namespace Carrowen::Pathwright {

/// Unlocks the one-time achievements, which are apart from the missions, on events of the run-state bus.
class AchievementRules : public Tools::CwAchievementRules {
public:
    void OnCwEvent(const CwGameEvent& gameEvent) override;
};

}  // namespace Carrowen::Pathwright
