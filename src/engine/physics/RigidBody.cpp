/*
 * Gathers forces and torques as pending changes of velocity, and keeps the body registered with
 * PhysicsWorld while it is enabled. Kinematic bodies take no forces.
 */
#include "engine/physics/RigidBody.h"

#include "engine/base/Time.h"
#include "engine/physics/PhysicsWorld.h"

float VelocityPerForce(ForceMode mode, float mass) {
    const bool lasts = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    const bool weighs = mode == ForceMode::Force || mode == ForceMode::Impulse;
    // A force of 10 on a mass of 2 gives 5 times kStep, an impulse of 10 gives 5, and a velocity
    // change of 10 stays 10. Mass must not be zero where it counts.
    return (lasts ? Time::kStep : 1) / (weighs ? mass : 1);
}

void RigidBody::SetKinematic(bool on) {
    if (std::exchange(kinematic, on) == on) return;
    // Clears pushes still waiting, so they do not act once it is dynamic again.
    if (kinematic) velocity = angularVelocity = pendingVelocity = pendingSpin = kZero;
    if (!Running()) return;
    PhysicsWorld::Get().Remove(*this);
    PhysicsWorld::Get().Add(*this);
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (!kinematic) pendingVelocity += force * VelocityPerForce(mode, mass);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    constexpr float kInertiaPerMass = 1 / 6.0f;  // that of a cube of one metre
    if (!kinematic) pendingSpin += torque * VelocityPerForce(mode, mass * kInertiaPerMass);
}

void RigidBody::AddExplosionForce(float force, Vec3 origin, float radius, float upwards, ForceMode mode) {
    const Vec3 away = Object().Position() - origin;
    // With force 100 and radius 4, an object 1 metre away gets 75, and one at 4 metres or more
    // gets nothing.
    const float strength = force * (radius > 0 ? Clamp01(1 - Length(away) / radius) : 1);
    const Vec3 direction = Normalized(away + kUp * upwards);
    AddForce(direction * strength, mode);
    AddTorque(Cross(kUp, direction) * (strength * 0.2f), mode);  // a blast never hits dead centre
}

void RigidBody::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}
void RigidBody::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}
