#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class ParticleSystem;
class UiParticles;

/// A burst of all the particle systems below it, in the world or on the interface, which is free for the next use once
/// it has stopped.
class PoolableParticleFX : public Component {
public:
    float duration = 1;  // seconds until it stops itself
    bool isPlaying = false;

    void Play(Color color);
    void Play();
    void Stop();

    void OnCreate() override;

private:
    std::vector<Ref<ParticleSystem>> particleSystems;
    std::vector<Ref<UiParticles>> uiParticles;
};
