/*
 * Updates the current state while the machine is active and applies the transitions it reports.
 */
#include "game/run/machines/StateController.h"

#include "engine/base/Time.h"
#include "game/run/machines/State.h"

namespace vandrel::ai {

bool StateController::TransitionToState(const State* nextState, bool) {
    // currentState is kept, so setting aiActive again resumes from the same state.
    if (!nextState) return aiActive = false;
    if (nextState != remainState) {
        currentState = nextState;
        OnExitState();
    }
    return true;
}

bool StateController::CheckIfCountDownElapsed(float duration) {
    // Each call adds a whole frame, so two counting decisions in one state would run the clock at
    // double speed.
    stateTimeElapsed += Time::Delta();
    return duration <= stateTimeElapsed;
}

void StateController::OnFrame() {
    if (aiActive && currentState) currentState->UpdateState(*this);
}

}  // namespace vandrel::ai
