#include "game/player/states/StateStack.h"

namespace Kestrow::State {

// A hook may change the stack, so each runs on a copy of the pointer.

void StateStack::Push(std::shared_ptr<PlayerState> state) {
    if (!states.empty()) std::shared_ptr(Peek())->ExitState();
    states.push_back(state);
    state->EnterState();
}

void StateStack::Pop() {
    const auto popped = Peek();
    states.pop_back();
    popped->ExitState();
    std::shared_ptr(Peek())->EnterState();
}

}  // namespace Kestrow::State
