/*
 * Forwards one set of calls to a 2D or a 3D rigid body. OnCreate looks up both and settles the
 * mode, on which most methods branch, so it has to run before them. Vectors are Vec3 throughout,
 * and the 2D branches drop or fill in z.
 */
#include "game/core/physics/RigidbodyInterface.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneObject.h"

namespace Carrowen::Tools {

void RigidbodyInterface::OnCreate() {
    body2D = Object().Get<RigidBody2D>();
    body = Object().Get<RigidBody>();
    if (body) {
        mode = Mode::ThreeD;
    } else if (body2D) {
        mode = Mode::TwoD;
    } else {
        // The mode stays None here, which turns the setters into no-ops.
        Log::Warning("A RigidBodyInterface has been added to " + Object().name +
                     " but there's no Rigidbody or Rigidbody2D on it.");
    }
}

RigidBody2D* RigidbodyInterface::InternalRigidBody2D() const {
    return body2D;
}

Vec3 RigidbodyInterface::Position() const {
    if (body2D) return Vec3(Vec2(Object().Position()), 0);
    return body ? Object().Position() : kZero;
}

void RigidbodyInterface::SetPosition(Vec3 position) {
    // A 2D body keeps its depth: setting (3, 4, 9) on an object at z = 2 moves it to (3, 4, 2).
    if (Is2D()) position.z = Object().Position().z;
    if (mode != Mode::None) Object().SetPosition(position);
}

Vec3 RigidbodyInterface::Velocity() const {
    if (Is2D()) return Vec3(body2D->velocity, 0);
    return Is3D() ? body->velocity : kZero;
}

void RigidbodyInterface::SetVelocity(Vec3 velocity) {
    if (Is2D()) body2D->velocity = Vec2(velocity);
    if (Is3D()) body->velocity = velocity;
}

bool RigidbodyInterface::UseGravity() const {
    return Is2D() || body->useGravity;
}

void RigidbodyInterface::SetUseGravity(bool on) {
    // A 2D body ignores the setting, in keeping with UseGravity, which reports true for it.
    if (Is3D()) body->useGravity = on;
}

void RigidbodyInterface::AddForce(Vec3 force, ForceMode forceMode) {
    if (Is2D()) body2D->AddForce(Vec2(force), ForceMode::Impulse);
    if (Is3D()) body->AddForce(force, forceMode);
}

// Goes through SetPosition, so the depth rule for 2D holds here too and the body itself gets no
// move request.
void RigidbodyInterface::MovePosition(Vec3 position) {
    SetPosition(position);
}

void RigidbodyInterface::ResetAngularVelocity() {
    if (Is2D()) body2D->angularVelocity = 0;
    if (Is3D()) body->angularVelocity = kZero;
}

void RigidbodyInterface::ResetRotation() {
    if (mode != Mode::None) Object().SetRotation(kNoRotation);
}

// A setter, despite a name that reads like a question.
void RigidbodyInterface::IsKinematic(bool status) {
    if (Is2D()) body2D->kinematic = status;
    if (Is3D()) body->SetKinematic(status);
}

void RigidbodyInterface::EnableBoxCollider(bool status) {
    // The collider must be a box of the same dimension as the driven body; other shapes are not
    // looked for.
    if (Is2D()) Object().Require<BoxCollider2D>().SetEnabled(status);
    if (Is3D()) Object().Require<BoxCollider>().SetEnabled(status);
}

}  // namespace Carrowen::Tools
