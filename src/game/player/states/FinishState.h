#pragma once

#include <vector>

#include "game/player/states/PlayerState.h"

namespace Kestrow::State {

/// Carries the hero along a path, at whose end he dances.
class FinishState : public PlayerState {
public:
    /// Each four nodes are a cubic curve: its start, second control, first control and end.
    FinishState(SnowBoardPlayer& player, std::vector<Vec3> nodePositions);

    const char* Name() const override { return "FinishState"; }
    void EnterState() override;

private:
    std::vector<Vec3> nodePositions;
};

}  // namespace Kestrow::State
