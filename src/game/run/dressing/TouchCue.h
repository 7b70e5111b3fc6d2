#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

/// What is heard, and what appears, as the hero enters its object's trigger.
class TouchCue : public Component {
public:
    AudioClip sound;
    Template apparition;  // made where its object stands, and must remove itself; optional
    bool once = false;    // for a prop that is not reset

    void OnTriggerEnter(Collider& other) override;
};
