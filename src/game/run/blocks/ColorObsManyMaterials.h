#pragma once

#include "game/run/blocks/ColorObstacle.h"

/// A block of several materials, of which only those named as colourable take its colour.
class ColorObsManyMaterials : public ColorObstacle {
public:
    void SetObstacleColor() override;
    void OnCreate() override;
};
