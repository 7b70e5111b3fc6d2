/*
 * Runs one frame of a state: first its actions, then its transitions in order, so decisions see
 * what the actions have just done.
 */
#include "game/run/machines/State.h"

#include "game/run/machines/StateController.h"

namespace vandrel::ai {

void State::UpdateState(StateController& controller) const {
    DoActions(controller);
    CheckTransitions(controller);
}

bool State::isContainDecision(const std::type_info& type) const {
    return std::ranges::any_of(transitions, [&](const Transition& transition) {
        // Through a reference typeid gives the object's dynamic type, so a class derived from the
        // wanted one does not match.
        const Decision& decision = *transition.decision;
        return typeid(decision) == type;
    });
}

void State::DoActions(StateController& controller) const {
    for (const auto& action : actions) action->Act(controller);
}

void State::CheckTransitions(StateController& controller) const {
    for (const Transition& transition : transitions) {
        const bool isTrue = transition.decision->Decide(controller);
        // If several transitions name a new state, the last one wins.
        controller.TransitionToState(isTrue ? transition.trueState : transition.falseState, isTrue);
    }
}

}  // namespace vandrel::ai
