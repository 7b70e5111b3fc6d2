#pragma once

#include "game/player/input/SwipePadHandler.h"
#include "game/player/states/JumpState.h"

namespace Kestrow::State {

/// A jump that answers the swipe prompts: the right swipe is a trick and a new colour, a wrong one ends the series.
class AcrobaticJump : public JumpState {
public:
    AcrobaticJump(SnowBoardPlayer& player, bool fixXVelocity);

    const char* Name() const override { return "AcrobaticJump"; }
    void LeftStart() override;
    void RightStart() override;
    void UpStart() override;
    void DownStart() override;

private:
    /// Tells whether it was the swipe asked for.
    bool Answer(SwipePadHandler::SwipeState swipe);
};

}  // namespace Kestrow::State
