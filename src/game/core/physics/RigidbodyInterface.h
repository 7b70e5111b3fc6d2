#pragma once

#include "engine/physics/RigidBody.h"

class RigidBody2D;

namespace Carrowen::Tools {

/// One face for the 2D or the 3D body of its object. With both, it drives the 3D one.
class RigidbodyInterface : public Component {
public:
    bool Is2D() const { return mode == Mode::TwoD; }
    bool Is3D() const { return mode == Mode::ThreeD; }
    RigidBody* InternalRigidBody() const { return body; }
    RigidBody2D* InternalRigidBody2D() const;

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// A 2D body always does, whatever is set.
    bool UseGravity() const;
    void SetUseGravity(bool on);

    /// A 2D body takes every force as an impulse.
    void AddForce(Vec3 force, ForceMode forceMode = ForceMode::Force);
    void MovePosition(Vec3 position);
    void ResetAngularVelocity();
    void ResetRotation();
    /// Makes it kinematic, or simulated again.
    void IsKinematic(bool status);
    void EnableBoxCollider(bool status);

    void OnCreate() override;

private:
    enum class Mode { None, TwoD, ThreeD };

    Mode mode = Mode::None;
    Ref<RigidBody> body;
    Ref<RigidBody2D> body2D;
};

}  // namespace Carrowen::Tools

using Carrowen::Tools::RigidbodyInterface;
