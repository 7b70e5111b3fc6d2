#include "game/minigame/PoolableParticleFX.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/RefsBelow.h"

void PoolableParticleFX::OnCreate() {
    particleSystems = RefsBelow<ParticleSystem>(Object());
}

void PoolableParticleFX::Play(Color color) {
    for (const auto& system : particleSystems) system->startColor = color;
    Play();
}

void PoolableParticleFX::Play() {
    isPlaying = true;
    for (const auto& system : particleSystems) system->Play();
    CancelCalls();
    CallAfter(duration, [this] { Stop(); });
}

void PoolableParticleFX::Stop() {
    isPlaying = false;
    for (const auto& system : particleSystems) system->Stop();
}
