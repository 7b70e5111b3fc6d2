#pragma once

#include "engine/render/MeshBuilder.h"
#include "engine/scene/Template.h"

/// What rewards look like. Each stands on its origin and faces -z.
namespace models {

/// The chest of that `AdBox::AdBoxType`, with its animations and its `AdboxContainer`.
const Template& RewardBox(int type);
MeshBuilder CoinHeap();
/// A hot-air balloon with a load of coins, 1 m tall.
MeshBuilder CoinBalloon();

}  // namespace models
