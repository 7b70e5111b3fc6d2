/*
 * Wraps its three arguments in one event and triggers it through EventManager for the registered
 * listeners.
 */
#include "game/progression/missions/AchievementEvent.h"

#include "game/core/events/EventManager.h"

namespace Kestrow::Event {

void AchievementEvent::Raise(AchievementGameEventType type, float amount, AchievementTypes rule) {
    EventManager::TriggerEvent(AchievementEvent{type, amount, rule});
}

}  // namespace Kestrow::Event
