#pragma once

#include <memory>

#include "game/progression/missions/AchievementTypes.h"

namespace Kestrow::Achievement {
class TolvaneAchievement;
}

namespace Kestrow::Event {

/// Something happened that a mission may count.
struct AchievementEvent {
    AchievementGameEventType eventType;
    float achievementAmount = 1;
    AchievementTypes achievementType = AchievementTypes::AddProgress;

    /// Puts such an event on the achievement bus.
    static void Raise(AchievementGameEventType type, float amount = 1,
                      AchievementTypes rule = AchievementTypes::AddProgress);
};

/// Asks for the toast of a mission.
struct AchievementDisplayEvent {
    std::shared_ptr<Achievement::TolvaneAchievement> achievement;
};

}  // namespace Kestrow::Event
