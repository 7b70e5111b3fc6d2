#pragma once

#include <vector>

#include "game/player/states/PlayerState.h"

namespace Kestrow::State {

/// Carries the hero along a path, at whose end he dances.
class FinishState : public PlayerState {
public:
    /// He rides from where he is to the first node, and then through each four nodes as a cubic curve: its start,
    /// second control, first control and end. Fewer than four at the end are left out.
    FinishState(SnowBoardPlayer& player, std::vector<Vec3> nodePositions);

    const char* Name() const override { return "FinishState"; }
    void EnterState() override;

private:
    std::vector<Vec3> nodePositions;
};

}  // namespace Kestrow::State
