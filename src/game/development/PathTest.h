#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// Flies the main camera along a path once, as a preview.
class PathTest : public Component {
public:
    std::vector<Vec3> path;

    void OnStart() override;
};
