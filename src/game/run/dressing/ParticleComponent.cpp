/*
 * The first touch by the player starts a routine that shows the hit look, waits and brings the
 * idle look back.
 */
#include "game/run/dressing/ParticleComponent.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Names.h"
#include "game/run/events/TrackMarkers.h"

void ParticleComponent::OnStart() {
    if (hitOnOb) hitOnOb->SetActive(false);
    // A slow zone on the same object lengthens the hit look: 1 second plus a `slowTime` of 1 gives
    // 2.
    if (const auto* slowComp = Object().Get<SlowComponent>()) destoryWaitTime += slowComp->slowTime;
}

void ParticleComponent::OnTriggerEnter(Collider& other) {
    if (other.Object().tag == Tags::kPlayer && !alreadyCo && hitOnOb) StartRoutine(OnParticleCo());
}

Routine ParticleComponent::OnParticleCo() {
    // Never cleared here, so later touches start nothing.
    alreadyCo = true;
    ShowHit(true);
    co_await Seconds(destoryWaitTime);
    ShowHit(false);
}

void ParticleComponent::ShowHit(bool hit) {
    if (hitOffOb) hitOffOb->SetActive(!hit);
    hitOnOb->SetActive(hit);
}
