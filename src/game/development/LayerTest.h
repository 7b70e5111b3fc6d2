#pragma once

#include "engine/scene/Component.h"

namespace Assets {

/// Probes for ground below a capsule between two objects, and logs when there is some.
class LayerTest : public Component {
public:
    Ref<SceneObject> centerGO;
    Ref<SceneObject> halfExtendsPosition;

    void OnFrame() override;
};

}  // namespace Assets
