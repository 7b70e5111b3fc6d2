#pragma once

#include "engine/scene/Component.h"

/// Ends the run of the playable character that enters its trigger.
class DeadlyVolume : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};
