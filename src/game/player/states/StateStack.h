#pragma once

#include <memory>
#include <vector>

#include "game/player/states/PlayerState.h"

namespace Kestrow::State {

/// A stack whose top state is entered and whose others are not.
class StateStack {
public:
    /// Exits the old top and enters the new one.
    void Push(std::shared_ptr<PlayerState> state);
    /// Exits the top and enters the one below again.
    void Pop();
    const std::shared_ptr<PlayerState>& Peek() const { return states.at(states.size() - 1); }
    /// Calls no hook.
    void Clear() { states.clear(); }
    int Count() const { return static_cast<int>(states.size()); }

private:
    std::vector<std::shared_ptr<PlayerState>> states;
};

}  // namespace Kestrow::State
