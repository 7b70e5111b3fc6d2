#pragma once

#include "engine/scene/Component.h"

/// The board lottery: a slot machine that starts a draw whenever it is shown.
class SkateboardDraw : public Component {
public:
    /// The row of odds to draw with; whoever shows the panel sets it first.
    static inline int currLevel = 1;
};
