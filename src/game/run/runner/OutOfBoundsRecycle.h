#pragma once

#include "engine/scene/Component.h"

namespace Carrowen::Pathwright {

/// Gives its object back to the pool once it has left the level's recycle bounds.
class OutOfBoundsRecycle : public Component {
public:
    float DestroyDistanceBehindBounds = 5;  // metres

    void OnFrame() override;
};

}  // namespace Carrowen::Pathwright
