/*
 * Moves the hero between states by pushing onto and popping from one stack with the ground run at
 * its bottom. A pop also re-enters the state below, so landing or leaving a rail needs no push of
 * the ground state. The tests on the top state use dynamic_cast, so a subclass passes as its base.
 * Jumps and rockets share one time stamp with ChangeToRun, which refuses to land them before it.
 * Where UncoverGround is used, it first clears a jump or rail ride, so that the next state lies
 * directly on the ground state.
 */
#include "game/player/states/StateStackManager.h"

#include "engine/base/Time.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/states/AcrobaticJump.h"
#include "game/player/states/FinishState.h"
#include "game/player/states/FlyCenterState.h"
#include "game/player/states/FlyState.h"
#include "game/player/states/FreeRunState.h"
#include "game/player/states/LineRunState.h"
#include "game/player/states/MinigameState.h"
#include "game/player/states/RocketState.h"

namespace Kestrow::State {

std::shared_ptr<PlayerState> StateStackManager::Init(std::shared_ptr<PlayerState> initState) {
    Clear();
    stateStack.Push(std::move(initState));
    return CurrentState();
}

// Pops one state at a time, so each is exited on the way down. A FreeRunState has to be in the
// stack, as nothing else ends the loop.
void StateStackManager::GoBackInitialState() {
    while (!TopIs<FreeRunState>()) stateStack.Pop();
}

bool StateStackManager::UncoverGround() {
    // At most one state goes, and it stays popped even if the answer is then false.
    if (TopIs<JumpState, LineRunState>()) stateStack.Pop();
    return TopIs<FreeRunState>();
}

void StateStackManager::HoldOffLanding() {
    constexpr float kDontChangeToRunStateTime = 0.2f;  // seconds: long enough to get clear of the ground
    // A jump at 12.0 s sets this to 12.2, so ChangeToRun does nothing at 12.1.
    possibleTimeToRunState = Time::SinceSceneLoad() + kDontChangeToRunStateTime;
}

void StateStackManager::ChangeToJump(SnowBoardPlayer& player, const JumpState::Launch& launch, bool isAcrobatic) {
    if (player.isDead || !(isAcrobatic || TopIs<FreeRunState>())) return;
    HoldOffLanding();
    if (isAcrobatic) {
        GoBackInitialState();
        stateStack.Push(std::make_shared<MinigameState>(player, launch.jumpVelocity, launch.fixXVelocity));
    } else {
        stateStack.Push(std::make_shared<JumpState>(player, launch));
    }
    player.OnJumpAnimation();
}

void StateStackManager::ChangeToJumpByEffector(SnowBoardPlayer& player, const JumpState::Launch& launch,
                                               bool isAcrobatic) {
    ChangeToJump(player, launch, isAcrobatic);
    // ChangeToJump refuses a hero who is already in a jump, but that jump passes this test and so
    // receives the new launch.
    if (!TopIs<JumpState>()) return;
    HoldOffLanding();  // or one who comes down on the pad would land at once, and lose the launch
    player.SetVelocity(launch.jumpVelocity);
    JumpState::jumpRotateType = launch.jumpRotateType;
}

void StateStackManager::ChangeToSwipeJump(SnowBoardPlayer& player, Vec3 jumpVelocity) {
    if (player.isDead || !TopIs<FreeRunState>()) return;
    HoldOffLanding();
    player.SetVelocity(jumpVelocity);
    stateStack.Push(std::make_shared<AcrobaticJump>(player, true));
    player.OnJumpAnimation();
    SwipePadHandler::Instance().StartSwipeHandling();
}

void StateStackManager::LineRunToJump(SnowBoardPlayer& player) {
    // There is no test of the top state here, so a rail ride has to be on top when this is called.
    stateStack.Pop();
    stateStack.Push(std::make_shared<JumpState>(player, JumpState::Launch{.jumpRotateType = JumpRotateType::ZAxis}));
    player.OnJumpAnimation();
}

void StateStackManager::ChangeToRun(SnowBoardPlayer& player) {
    if (!TopIs<JumpState, RocketState>() || Time::SinceSceneLoad() < possibleTimeToRunState) return;
    player.OnRunAnimation();
    stateStack.Pop();
}

void StateStackManager::ChangeToFly(SnowBoardPlayer& player, bool isFirstFly, bool isLastFly) {
    if (UncoverGround()) stateStack.Push(std::make_shared<FlyState>(player, isFirstFly, isLastFly));
}

void StateStackManager::ChangeToCenterFly(SnowBoardPlayer& player) {
    if (!UncoverGround()) return;
    stateStack.Push(std::make_shared<FlyCenterState>(player));
    player.OnFlyCenterAnimation();
}

void StateStackManager::ChangeToLineRun(SnowBoardPlayer& player, SceneObject& contactedLine) {
    if (UncoverGround()) stateStack.Push(std::make_shared<LineRunState>(player, contactedLine));
    // A rail that is touched at its very end has thrown him off again by now.
    if (TopIs<LineRunState>()) player.OnLineRunAnimation();
}

void StateStackManager::ChangeToFinish(SnowBoardPlayer& player, std::vector<Vec3> nodePositions) {
    // The finish goes over whatever state is on top, and a repeated call while it is there adds no
    // second one.
    if (!TopIs<FinishState>()) stateStack.Push(std::make_shared<FinishState>(player, std::move(nodePositions)));
}

void StateStackManager::ChangeToRocket(SnowBoardPlayer& player) {
    HoldOffLanding();
    UncoverGround();
    // The answer of UncoverGround is not needed, as the rocket goes on top of whichever state is
    // left.
    stateStack.Push(std::make_shared<RocketState>(player));
}

}  // namespace Kestrow::State
