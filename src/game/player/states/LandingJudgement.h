#pragma once

#include "game/player/SnowBoardPlayer.h"

namespace Kestrow::State {

/// By the degrees between the rider's up and the ground's; a board's `bonus` widens every limit.
SnowBoardPlayer::TrickType JudgeTilt(float tilt, float bonus);

/// Judges the landing that a living hero has just made, and rewards or punishes it.
void RightOnCheck(SnowBoardPlayer& player, Vec3 downSlope);

}  // namespace Kestrow::State
