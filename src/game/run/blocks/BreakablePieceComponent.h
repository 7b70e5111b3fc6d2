#pragma once

#include "game/run/track/ResetableGameObject.h"

class RigidBody;

/// Rests as a kinematic trigger until it is broken; then it tumbles over the ground and disappears.
class BreakablePieceComponent : public ResetableGameObject {
public:
    /// Throws it away from `impactPos`. With a `visibleTime` of 0 it stays until its segment is laid again.
    void Break(float force, Vec3 impactPos, float radius, float visibleTime);
    /// Back to rest.
    void Init();
    void DeActivate();

    void OnCreate() override;
    void OnRespawn() override;

private:
    Ref<RigidBody> rigidBody;
    Ref<Collider> collider;
};
