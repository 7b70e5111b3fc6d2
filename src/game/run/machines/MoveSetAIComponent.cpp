/*
 * Carries a target through a ring of relative moves under a state machine. MoveAction places the
 * target from originPos and the time elapsed, and a true transition out of a moving state
 * completes the move and steps to the next. These actions and decisions need a MoveSetAIComponent
 * as their controller; with another kind the reference cast throws.
 */
#include "game/run/machines/MoveSetAIComponent.h"

#include "engine/scene/SceneObject.h"

namespace vandrel::ai {

void MoveSetAIComponent::OnCreate() {
    if (moveTarget) originPos = moveTarget->LocalPosition();
}

bool MoveSetAIComponent::TransitionToState(const State* nextState, bool isTrue) {
    if (isTrue && currentState->isContainAction<MoveAction>()) {
        // The whole move is added to the origin instead of reading the target's position, so
        // uneven frames leave no drift.
        originPos += CurrentMove().moveTo;
        moveTarget->SetLocalPosition(originPos);
        currentMoveSetIdx = (currentMoveSetIdx + 1) % moveSets.size();
    } else if (isTrue && !delaySets.empty() && currentState->isContainDecision(typeid(DelayDecision))) {
        currentDelaySetIdx = (currentDelaySetIdx + 1) % delaySets.size();
    }
    // The base call may replace currentState, so the indices are stepped first, while it still
    // names the state being left.
    return StateController::TransitionToState(nextState, isTrue);
}

void MoveAction::Act(StateController& controller) const {
    auto& mover = dynamic_cast<MoveSetAIComponent&>(controller);
    const MoveSet& move = mover.CurrentMove();
    // The time advances only when a decision counts it, so a moving state needs one such as
    // MoveDecision.
    const float share = InverseLerp(0, move.duration, mover.stateTimeElapsed);
    mover.moveTarget->SetLocalPosition(mover.originPos + move.moveTo * share);
}

bool MoveDecision::Decide(StateController& controller) const {
    return controller.CheckIfCountDownElapsed(dynamic_cast<MoveSetAIComponent&>(controller).CurrentMove().duration);
}

bool DelayDecision::Decide(StateController& controller) const {
    const auto& mover = dynamic_cast<MoveSetAIComponent&>(controller);
    // Needs at least one entry in delaySets, since at throws on an empty list.
    return controller.CheckIfCountDownElapsed(mover.delaySets.at(mover.currentDelaySetIdx));
}

}  // namespace vandrel::ai
