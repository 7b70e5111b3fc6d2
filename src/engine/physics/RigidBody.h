#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// The change of velocity that a force of 1 gives that mass.
float VelocityPerForce(ForceMode mode, float mass);

/// Lets physics move its object. Writing the object's position or rotation moves the body.
/// Its solid shape is the first solid collider of its own object; other colliders on or below it follow along.
class RigidBody : public Component {
public:
    float mass = 1;  // kg
    float drag = 0;  // share of the velocity lost a second
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool freezeRotation = false;   // contacts do not turn it
    Vec3 velocity = kZero;         // m/s
    Vec3 angularVelocity = kZero;  // radians a second

    /// A kinematic body is moved only through its object, and still reports trigger contacts.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool on);

    /// Forces act during the next step; impulses and velocity changes at its start.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Away from `origin`, fading to nothing at `radius` (0: no fading).
    void AddExplosionForce(float force, Vec3 origin, float radius, float upwards = 0,
                           ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    bool kinematic = false;
    Vec3 pendingVelocity = kZero;
    Vec3 pendingSpin = kZero;
};
