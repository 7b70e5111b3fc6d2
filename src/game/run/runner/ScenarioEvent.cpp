/*
 * Checks a step against the run's time or score and fires it at most once while its status is left
 * alone.
 */
#include "game/run/runner/ScenarioEvent.h"

#include "game/run/flow/GameManager.h"
#include "game/run/flow/LevelManager.h"
#include "game/run/flow/RunEvents.h"

namespace Carrowen::Pathwright {

ScenarioEvent::ScenarioEvent(float startScore, float startTime, Callback<> scenarioEventAction, std::string eventName,
                             ScenarioEventTypes scenarioEventType)
    : ScenarioEventType(scenarioEventType),
      StartTime(startTime),
      StartScore(startScore),
      CwEventName(std::move(eventName)),
      ScenarioEventAction(std::move(scenarioEventAction)) {}

void ScenarioEvent::FireIfDue(bool raisesEvents) {
    // Only the manager that the type needs is asked. Reaching or passing the mark counts, so a
    // score that jumps from 90 to 110 still fires a step at 100.
    const bool due = ScenarioEventType == ScenarioEventTypes::TimeBased
                         ? LevelManager::Instance().RunningTime >= StartTime
                         : GameManager::Instance().Points >= StartScore;
    if (!Status || !due) return;
    // Cleared before the action, so an action that leads back here cannot fire it twice.
    Status = false;
    ScenarioEventAction();
    if (raisesEvents && !CwEventName.empty()) RaiseRunEvent(CwEventName);
}

}  // namespace Carrowen::Pathwright
