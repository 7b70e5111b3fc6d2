#pragma once

#include "engine/scene/Component.h"

/// Starts the colour-tap minigame whenever the hero takes off from a trick pad, and holds it while the run is paused.
class MinigameStarter : public Component {
public:
    void OnFrame() override;

private:
    bool wasInTheJump = false;
    bool holding = false;
};
