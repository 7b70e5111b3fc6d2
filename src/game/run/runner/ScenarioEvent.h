#pragma once

#include <string>

#include "engine/base/Callback.h"

namespace Carrowen::Pathwright {

/// A step of a scenario, which fires once when the run reaches a time or a score.
struct ScenarioEvent {
    enum class ScenarioEventTypes { ScoreBased, TimeBased };

    ScenarioEvent(float startScore, float startTime, Callback<> scenarioEventAction, std::string eventName,
                  ScenarioEventTypes scenarioEventType);

    ScenarioEventTypes ScenarioEventType;
    float StartTime;  // seconds of the level's running time
    float StartScore;
    bool Status = true;  // still to fire
    std::string CwEventName;
    Callback<> ScenarioEventAction;

    /// With `raisesEvents`, a step that has a name also raises that on the run-state bus.
    void FireIfDue(bool raisesEvents);
};

}  // namespace Carrowen::Pathwright
