#pragma once

#include "engine/scene/Component.h"

class ShortLived;

/// Makes the touch of a hazard seen and heard. The damage comes from its tag.
class HazardHit : public Component {
public:
    Ref<ShortLived> breaks;  // a ball that bursts on him; optional

    void OnTriggerEnter(Collider& other) override;
};
