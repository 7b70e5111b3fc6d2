#pragma once

#include "engine/scene/Component.h"

/// The coin wheel.
class MultipleCoinLuckDraw : public Component {
public:
    bool isClose = true;  // it may be closed: false while it turns
};
