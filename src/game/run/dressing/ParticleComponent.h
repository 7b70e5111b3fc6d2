#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

/// Swaps an idle look for a hit look for a while when the hero touches it, once in its life.
class ParticleComponent : public Component {
public:
    Ref<SceneObject> hitOffOb;  // the idle look; optional
    Ref<SceneObject> hitOnOb;

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine OnParticleCo();
    void ShowHit(bool hit);

    bool alreadyCo = false;
    float destoryWaitTime = 1;  // seconds for which the hit shows
};

/// Holds what a hit on its object should look like.
class ParticleGenerator : public Component {
public:
    Template hitParticle;
    Color color;
};
