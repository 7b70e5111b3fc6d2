#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "game/run/track/DistanceSpawner.h"

namespace Kestrow {

/// Lays a track of sprites in two lanes by turns, each in the next colour of a shuffled palette.
class GlimmMapSpawner : public Carrowen::Pathwright::DistanceSpawner {
public:
    float LeftPositionX = -1;
    float RightPositionX = 1;
    std::vector<Color> colorList1, colorList2, colorList3, colorList4, colorList5;

    void DistanceSpawn(Vec3 spawnPosition) override;

private:
    Color NextColor();

    float lastCreatedPositionX = 0;  // 0 before the first
    std::vector<Color> colorStack;
};

}  // namespace Kestrow
