#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Carrowen::Pathwright {

/// Vanishes with an effect and a sound when a playable character touches it, in two or three dimensions.
class PickableObject : public Component {
public:
    Template PickEffect;    // optional
    AudioClip PickSoundFx;  // optional

    virtual void TriggerEnter(SceneObject& collidingObject);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerEnter2D(Collider2D& other) override;

protected:
    virtual void ObjectPicked() {}
};

/// Is worth points.
class Coin : public PickableObject {
public:
    int PointsToAdd = 10;

protected:
    void ObjectPicked() override;
};

/// Speeds the track up for a while.
class SpeedBonus : public PickableObject {
public:
    float SpeedFactor = 2;
    float EffectDuration = 5;  // seconds

protected:
    void ObjectPicked() override;
};

}  // namespace Carrowen::Pathwright
