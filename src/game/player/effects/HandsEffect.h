#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;
class TrailRenderer;

/// The trail and the sparks of a rider's hand, which grow with the combo.
class HandsEffect : public Component {
public:
    Ref<ParticleSystem> ps;
    Ref<TrailRenderer> trail;
    int maxCombo = 30;              // at which they are longest
    float maxTime = 0.36f;          // seconds of trail
    float maxStartLifeTime = 0.6f;  // seconds that a spark lasts

    void SetEffect(int comboCount);
};
