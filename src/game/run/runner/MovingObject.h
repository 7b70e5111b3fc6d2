#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Carrowen::Pathwright {

/// Moves with the track speed.
class MovingObject : public Component {
public:
    float Speed = 0;         // tenths of the track speed
    float Acceleration = 0;  // of `Speed`, a second
    Vec3 Direction = kLeft;
    bool DirectionCanBeChangedBySpawner = true;

    virtual void Move();
    virtual void SetDirection(Vec3 newDirection);

    void OnCreate() override { initialSpeed = Speed; }
    void OnEnable() override { Speed = initialSpeed; }
    void OnFrame() override { Move(); }

private:
    float initialSpeed = 0;
};

}  // namespace Carrowen::Pathwright
