#pragma once

#include "engine/animation/AnimationClip.h"

/// Loops for a rider on foot, facing along z.
namespace dances {

AnimationClip Idle();
AnimationClip Cheer();
AnimationClip Bounce();
AnimationClip Disco();
AnimationClip Stomp();
AnimationClip Clockwork();

}  // namespace dances

/// Fists in the air, feet still strapped in.
AnimationClip VictoryOnBoard();
