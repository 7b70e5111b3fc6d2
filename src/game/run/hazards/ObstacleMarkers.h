#pragma once

#include "engine/scene/Component.h"

// Values that an obstacle may be labelled with. What a hit costs goes by its tag and the level alone.

class ObstacleComponent : public Component {
public:
    float collisionDamage = 10;
};

class Obstacles : public Component {
public:
    int amount = 0;
};
