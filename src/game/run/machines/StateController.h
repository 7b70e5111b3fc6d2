#pragma once

#include "engine/scene/Component.h"

namespace vandrel::ai {

struct State;

/// Runs its present state in every frame while it is awake.
class StateController : public Component {
public:
    const State* currentState = nullptr;
    const State* remainState = nullptr;  // a transition to this one changes nothing
    float stateTimeElapsed = 0;          // seconds, as counted by the decisions
    bool aiActive = false;

    /// False when it has stopped the machine.
    virtual bool TransitionToState(const State* nextState, bool isTrue);
    virtual void OnExitState() { stateTimeElapsed = 0; }
    /// Counts this frame too.
    bool CheckIfCountDownElapsed(float duration);

    void OnFrame() override;
};

}  // namespace vandrel::ai
