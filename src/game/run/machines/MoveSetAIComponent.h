#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "game/run/machines/State.h"
#include "game/run/machines/StateController.h"
#include "game/run/triggers/IEventPlay.h"

namespace vandrel::ai {

struct MoveSet {
    Vec3 moveTo = kZero;  // from where the move before it ended
    float duration = 0;   // seconds
};

/// A machine that its volume wakes, and that cycles through a list of moves and a list of pauses.
class MoveSetAIComponent : public StateController, public IEventPlay {
public:
    Ref<SceneObject> moveTarget;
    std::vector<MoveSet> moveSets;
    size_t currentMoveSetIdx = 0;
    std::vector<float> delaySets;  // seconds
    size_t currentDelaySetIdx = 0;
    Vec3 originPos = kZero;  // of the present move, in the target's parent

    void Activate() { aiActive = true; }
    const MoveSet& CurrentMove() const { return moveSets.at(currentMoveSetIdx); }

    bool TransitionToState(const State* nextState, bool isTrue) override;
    void OnAreaDetected(SceneObject&, SceneObject*) override { Activate(); }
    void OnCreate() override;
};

/// Carries the target along the present move.
class MoveAction : public Action {
public:
    void Act(StateController& controller) const override;
};

/// Whether the present move has had its time.
class MoveDecision : public Decision {
public:
    bool Decide(StateController& controller) const override;
};

/// Whether the present pause is over.
class DelayDecision : public Decision {
public:
    bool Decide(StateController& controller) const override;
};

class TrueDecision : public Decision {
public:
    bool Decide(StateController&) const override { return true; }
};

}  // namespace vandrel::ai
