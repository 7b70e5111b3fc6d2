#pragma once

#include <vector>

#include "game/player/states/JumpState.h"
#include "game/player/states/StateStack.h"

namespace Kestrow::State {

/// The hero's stack, with the ground state at its bottom, and the ways from one state to another.
/// A change that the top state does not allow does nothing.
class StateStackManager {
public:
    explicit StateStackManager(std::shared_ptr<PlayerState> initState) { Init(std::move(initState)); }

    /// Drops the old states without exiting them.
    std::shared_ptr<PlayerState> Init(std::shared_ptr<PlayerState> initState);
    void Clear() { stateStack.Clear(); }
    std::shared_ptr<PlayerState> CurrentState() const { return stateStack.Peek(); }
    template <class... States>
    bool TopIs() const {
        const PlayerState* top = stateStack.Peek().get();
        return (dynamic_cast<const States*>(top) || ...);
    }
    void ExitCurrentState() { stateStack.Pop(); }
    void GoBackInitialState();

    /// From the ground; an acrobatic jump from anywhere.
    void ChangeToJump(SnowBoardPlayer& player, const JumpState::Launch& launch, bool isAcrobatic = false);
    /// The same, but a hero who is in the air already is launched again.
    void ChangeToJumpByEffector(SnowBoardPlayer& player, const JumpState::Launch& launch, bool isAcrobatic);
    void ChangeToSwipeJump(SnowBoardPlayer& player, Vec3 jumpVelocity);
    void LineRunToJump(SnowBoardPlayer& player);
    /// Lands a jump or a rocket that has been under way for long enough to have left the ground.
    void ChangeToRun(SnowBoardPlayer& player);
    void ChangeToFly(SnowBoardPlayer& player, bool isFirstFly, bool isLastFly);
    void ChangeToCenterFly(SnowBoardPlayer& player);
    void ChangeToLineRun(SnowBoardPlayer& player, SceneObject& contactedLine);
    void ChangeToFinish(SnowBoardPlayer& player, std::vector<Vec3> nodePositions);
    void ChangeToRocket(SnowBoardPlayer& player);

private:
    /// Pops a jump or a rail ride, and tells whether the ground state is on top then.
    bool UncoverGround();
    void HoldOffLanding();

    StateStack stateStack;
    float possibleTimeToRunState = 0;  // scene time
};

}  // namespace Kestrow::State
