#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// On the pivot that leans the rider. Raises it so that the board rides on its tail or its edge instead of sinking
/// into the snow, and swings the board out of a turn so that the rider stays in the picture.
class BoardLift : public Component {
public:
    Vec2 halfBase{0.24f, 0.6f};  // metres across and along the board
    float balanceHeight = 0.6f;  // metres up the rider: what stays over the hero as he leans

    void OnCreate() override;
    void OnLateFrame() override;
};
