#pragma once

#include "engine/scene/Component.h"

namespace Carrowen::Pathwright {

/// Scrolls the picture of its object's material sideways with the track speed.
class ParallaxOffset : public Component {
public:
    /// The one that started last.
    static inline Ref<ParallaxOffset> CurrentParallaxOffset;

    float Speed = 0;  // at 300, a whole picture for each metre of track

    void OnStart() override { CurrentParallaxOffset = this; }
    void OnFrame() override;

private:
    float position = 0;  // a share of the picture's width
};

}  // namespace Carrowen::Pathwright
