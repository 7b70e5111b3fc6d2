/*
 * Collects the particle systems below it once, at creation, and then plays and stops them as one.
 * `isPlaying` spans the time from `Play` to `Stop`.
 */
#include "game/minigame/PoolableParticleFX.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/RefsBelow.h"
#include "engine/ui/UiParticles.h"

void PoolableParticleFX::OnCreate() {
    particleSystems = RefsBelow<ParticleSystem>(Object());
    uiParticles = RefsBelow<UiParticles>(Object());
}

void PoolableParticleFX::Play(Color color) {
    for (const auto& system : particleSystems) system->startColor = color;
    for (const auto& burst : uiParticles) burst->palette = {color, kWhite};
    Play();
}

void PoolableParticleFX::Play() {
    isPlaying = true;
    for (const auto& system : particleSystems) system->Play();
    for (const auto& burst : uiParticles) burst->Play();
    // Drops the pending stop of an earlier play. With a duration of 1, a replay at 0.6 seconds
    // would otherwise be cut off at 1 instead of 1.6.
    CancelCalls();
    CallAfter(duration, [this] { Stop(); });
}

void PoolableParticleFX::Stop() {
    isPlaying = false;
    for (const auto& system : particleSystems) system->Stop();
    for (const auto& burst : uiParticles) burst->Stop();
}
