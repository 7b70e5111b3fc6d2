#pragma once

#include <vector>

#include "engine/scene/Component.h"

class ResetableGameObject;

namespace Kestrow {

/// Gives its segment back to the pool once the camera is far enough past it.
class OutOfCameraRecycle : public Component {
public:
    /// Metres past twice the segment's length, counted from its origin.
    float DestroyBehindBoundsZ = 50;

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    float length = 0;
    std::vector<Ref<ResetableGameObject>> elements;
};

}  // namespace Kestrow
