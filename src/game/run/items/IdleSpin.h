#pragma once

#include "engine/scene/Component.h"

/// Turns and bobs the model of an item that waits to be picked up. Those along a line do so in a wave.
class IdleSpin : public Component {
public:
    float speed = 180;  // degrees a second
    float sway = 0;     // degrees; above 0 it rocks that far to either side, and so keeps showing its face
    float bob = 0;      // metres

    void OnEnable() override;
    void OnFrame() override;

private:
    float phase = 0;  // degrees
};
