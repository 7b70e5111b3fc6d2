#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;

/// Leaves shards of its object's colour where that vanishes. A segment that is taken away leaves none.
class ShardBurst : public Component {
public:
    Ref<ParticleSystem> shards;  // one serves the whole scene
    int count = 14;

    void OnDisable() override;
};
