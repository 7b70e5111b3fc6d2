/*
 * Ties a scene collider to its own physics proxy and reports to PhysicsWorld when it is enabled,
 * disabled, moved or changed. Geometry queries refresh the proxy before they read it.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

Collider::Collider() : proxy(std::make_unique<PhysicsProxy>(*this)) {}

// The copy gets a proxy of its own, built on itself; the other collider's proxy refers to that
// collider.
Collider::Collider(const Collider& other)
    : Component(other),
      center(other.center),
      friction(other.friction),
      bounciness(other.bounciness),
      trigger(other.trigger),
      proxy(std::make_unique<PhysicsProxy>(*this)) {}

// Defined here because deleting the proxy needs its full type, which the header only declares.
Collider::~Collider() = default;

void Collider::SetTrigger(bool on) {
    if (std::exchange(trigger, on) != on) PhysicsWorld::Get().MarkChanged(*this);
}

RigidBody* Collider::Body() const {
    return Object().GetInParent<RigidBody>();
}

Bounds Collider::WorldBounds() const {
    proxy->Refresh();
    const btDbvtVolume volume = proxy->Volume();
    return {ToVec3(volume.Center()), ToVec3(volume.Extents())};
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    proxy->Refresh();
    // A sphere of radius 0 stands for the point; without a positive gap the point itself is the
    // answer.
    const Gap gap = proxy->GapTo(btSphereShape(0), btTransform(btQuaternion::getIdentity(), ToBullet(point)));
    return gap.width > 0 ? gap.point : point;
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}
void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}
void Collider::OnMoved() {
    PhysicsWorld::Get().MarkMoved(*this);
}
void Collider::OnLayerChanged() {
    PhysicsWorld::Get().MarkChanged(*this);
}

void Collider::Reshape() {
    proxy->reshape = true;
    PhysicsWorld::Get().MarkChanged(*this);
}

void SphereCollider::SetRadius(float metres) {
    // Setting the same radius again causes no reshape.
    if (std::exchange(radius, metres) != metres) Reshape();
}
