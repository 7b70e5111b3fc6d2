#pragma once

#include <algorithm>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/math/Color.h"

/// The state machines of props. States are data that props share; a `StateController` holds all that changes.
namespace vandrel::ai {

class StateController;
struct State;

/// Done in every frame of a state.
class Action {
public:
    virtual ~Action() = default;
    virtual void Act(StateController& controller) const = 0;
};

class Decision {
public:
    virtual ~Decision() = default;
    virtual bool Decide(StateController& controller) const = 0;
};

/// A null state stops the machine.
struct Transition {
    std::shared_ptr<const Decision> decision;
    const State* trueState = nullptr;
    const State* falseState = nullptr;
};

/// Must outlive the controllers that use it.
struct State {
    std::vector<std::shared_ptr<const Action>> actions;
    std::vector<Transition> transitions;
    Color sceneGizmoColor{0.5f, 0.5f, 0.5f};

    void UpdateState(StateController& controller) const;
    template <class Kind>
    bool isContainAction() const {
        return std::ranges::any_of(actions, [](const auto& action) { return dynamic_cast<const Kind*>(action.get()); });
    }
    /// Of exactly that type.
    bool isContainDecision(const std::type_info& type) const;

private:
    void DoActions(StateController& controller) const;
    /// All of them, also after one has changed the state.
    void CheckTransitions(StateController& controller) const;
};

}  // namespace vandrel::ai
