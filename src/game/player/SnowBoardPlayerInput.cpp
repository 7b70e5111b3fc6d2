// The hero hands his input to the state on top, and remembers which way he was last sent.

#include "engine/base/Time.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/components/FeverComponent.h"

// The shared pointer returned by CurrentState() lives until the call ends, so a hook may pop the
// very state it runs in.
void SnowBoardPlayer::Forward(void (PlayerState::*hook)()) {
    if (!isDead) (*CurrentState().*hook)();
}

// A change that comes within delay of the last recorded one is ignored, and IsRightMoving keeps
// its value.
void SnowBoardPlayer::RecordDirection(bool right) {
    if (isDead || Time::Now() - lastChangeDirectionTime <= delay) return;
    lastChangeDirectionTime = Time::Now();
    IsRightMoving = right;
}

// A released side loses a fixed share of what remains in each step; with a step of 0.02 s that is
// a tenth, so 1 becomes 0.9, then 0.81.
void SnowBoardPlayer::UpdateDirectionFactor() {
    constexpr float kFading = 5 * Time::kStep;
    leftOnGoingFactor = leftButtonOn ? 1 : Lerp(leftOnGoingFactor, 0, kFading);
    rightOnGoingFactor = rightButtonOn ? 1 : Lerp(rightOnGoingFactor, 0, kFading);
}

void SnowBoardPlayer::FeverButtonDown() {
    if (feverComponent) feverComponent->StartFever();
}

void SnowBoardPlayer::LeftStart() {
    Forward(&PlayerState::LeftStart);
    RecordDirection(false);
}

void SnowBoardPlayer::LeftOngoing() {
    if (isDead) return;
    leftButtonOn = true;
    // Past the edge the state hears no more, but the button still counts as held for the factor.
    if (Object().Position().x >= minXPosition) Forward(&PlayerState::LeftOngoing);
}

void SnowBoardPlayer::LeftEnd() {
    // Cleared even when he is dead, so that the side does not still count as held after a revival.
    leftButtonOn = false;
    Forward(&PlayerState::LeftEnd);
}

void SnowBoardPlayer::RightStart() {
    Forward(&PlayerState::RightStart);
    RecordDirection(true);
}

void SnowBoardPlayer::RightOngoing() {
    if (isDead) return;
    rightButtonOn = true;
    if (Object().Position().x <= maxXPosition) Forward(&PlayerState::RightOngoing);
}

void SnowBoardPlayer::RightEnd() {
    rightButtonOn = false;
    Forward(&PlayerState::RightEnd);
}

void SnowBoardPlayer::UpStart() {
    Forward(&PlayerState::UpStart);
    // Up has no side of its own and reverses the last one. The state's hook has already run, so it
    // saw the old direction.
    RecordDirection(!IsRightMoving);
}

void SnowBoardPlayer::UpOngoing() {
    Forward(&PlayerState::UpOngoing);
}

void SnowBoardPlayer::UpEnd() {
    Forward(&PlayerState::UpEnd);
}

void SnowBoardPlayer::DownStart() {
    Forward(&PlayerState::DownStart);
    RecordDirection(!IsRightMoving);
}

void SnowBoardPlayer::DownOngoing() {
    Forward(&PlayerState::DownOngoing);
    // Holding down also steers towards the recorded side. This goes straight to the state, leaving
    // the button flags and the edge test out of it.
    Forward(IsRightMoving ? &PlayerState::RightOngoing : &PlayerState::LeftOngoing);
}

void SnowBoardPlayer::DownEnd() {
    Forward(&PlayerState::DownEnd);
}

void SnowBoardPlayer::OnTouchStart() {
    Forward(&PlayerState::OnTouchStart);
}

void SnowBoardPlayer::OnTouchEnd() {
    Forward(&PlayerState::OnTouchEnd);
}
