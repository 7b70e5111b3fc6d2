/*
 * Carries the 2D components' changes to PhysicsWorld2D and answers queries by testing its shapes
 * one after another. Colliders add and remove themselves as they are enabled and disabled, while a
 * body only marks its object as changed. Raycast is a Linecast with a computed end point.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld2D.h"

void RigidBody2D::AddForce(Vec2 force, ForceMode mode) {
    // Velocity stays as it is here; forces add up in pendingVelocity.
    pendingVelocity += force * VelocityPerForce(mode, mass);
}
void RigidBody2D::OnEnable() {
    PhysicsWorld2D::Get().MarkChanged(Object());
}
void RigidBody2D::OnDisable() {
    PhysicsWorld2D::Get().MarkChanged(Object());
}

Bounds Collider2D::WorldBounds() const {
    const auto* box = dynamic_cast<const BoxCollider2D*>(this);
    // The reference cast throws std::bad_cast for a collider that is neither box nor circle.
    const Vec2 half = box ? box->size / 2.0f : Vec2(dynamic_cast<const CircleCollider2D&>(*this).radius);
    return Bounds{{offset, 0}, {half, 0}}.Transformed(Object().WorldMatrix());
}

void Collider2D::OnEnable() {
    PhysicsWorld2D::Get().Add(*this);
}
void Collider2D::OnDisable() {
    PhysicsWorld2D::Get().Remove(*this);
}

namespace Physics2D {
namespace {

bool OnLayers(const PhysicsWorld2D::Shape& shape, LayerMask mask) {
    return mask >> shape.collider->Object().Layer() & 1;
}

}  // namespace

RayHit2D Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    return Linecast(origin, origin + Vec2(Normalized({direction, 0})) * std::min(distance, 10000.0f), mask);
}

RayHit2D Linecast(Vec2 from, Vec2 to, LayerMask mask) {
    RayHit2D nearest;
    b2RayCastInput line{ToBox2D(from), ToBox2D(to), 1};
    for (const auto& shape : PhysicsWorld2D::Get().Shapes()) {
        if (!OnLayers(shape, mask)) continue;
        // Nothing can be nearer than the start, so this returns at once, with a normal facing back
        // along the line.
        if (shape.fixture->TestPoint(line.p1)) return {shape.collider, from, Vec2(Normalized({from - to, 0})), 0};
        b2RayCastOutput hit;
        if (!shape.fixture->RayCast(&hit, line, 0)) continue;
        // Later shapes must be hit before this fraction. From (0, 0) to (10, 0), a fraction of 0.3
        // gives distance 3 and ends the line there for the rest.
        line.maxFraction = hit.fraction;
        nearest = {shape.collider, Lerp(from, to, hit.fraction), ToVec2(hit.normal),
                   glm::distance(from, to) * hit.fraction};
    }
    return nearest;
}

std::vector<Collider2D*> OverlapPoint(Vec2 point, LayerMask mask) {
    std::vector<Collider2D*> found;
    for (const auto& shape : PhysicsWorld2D::Get().Shapes()) {
        if (OnLayers(shape, mask) && shape.fixture->TestPoint(ToBox2D(point))) found.push_back(shape.collider);
    }
    return found;
}

void Step() {
    PhysicsWorld2D::Get().Step();
}

}  // namespace Physics2D
