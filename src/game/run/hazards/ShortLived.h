#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// Takes a loose body out of the way some time after it began to move.
class ShortLived : public Component {
public:
    float seconds = 3;
    bool isShot = false;  // it is destroyed; a part of a prop is only hidden
    AudioClip sound;      // as it appears; optional

    /// In the next frame, whatever time it has left.
    void End() { seconds = 0; }

    void OnStart() override;
    void OnFrame() override;
};
