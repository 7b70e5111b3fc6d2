#pragma once

#include "engine/scene/SceneObject.h"

namespace Carrowen::Pathwright {

/// On a direct child of a pooled object: comes back on whenever that is spawned.
class ReactivateOnSpawn : public Component {
public:
    bool ShouldReactivate = true;

    void Reactivate() {
        if (ShouldReactivate) Object().SetActive(true);
    }
};

}  // namespace Carrowen::Pathwright
