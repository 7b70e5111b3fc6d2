#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// Drifts round a loop of points in the world, by a fixed share of the way in every frame.
class Move : public Component {
public:
    std::vector<Vec3> points;
    std::vector<Vec3> orients;  // Euler degrees, one for each point

    void OnFrame() override;

private:
    size_t index = 0;
};
