#pragma once

#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class RigidBody;
struct PhysicsProxy;

/// A solid shape or a trigger volume, on its object's layer. It belongs to the body on its object or above it;
/// without one it is scenery, which may still be moved. Author its shape before its object becomes active.
class Collider : public Component {
public:
    Vec3 center = kZero;
    float friction = 0;  // both count only on a simulated body
    float bounciness = 0;

    Collider();
    Collider(const Collider& other);
    ~Collider() override;

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool on);
    RigidBody* Body() const;
    Bounds WorldBounds() const;
    /// The point itself where it lies inside.
    Vec3 ClosestPoint(Vec3 point) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnLayerChanged() override;

protected:
    /// Call after a change of shape.
    void Reshape();

private:
    friend class PhysicsWorld;
    bool trigger = false;
    std::unique_ptr<PhysicsProxy> proxy;
};

class BoxCollider : public Collider {
public:
    Vec3 size = kOne;
};

class SphereCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float metres);

private:
    float radius = 0.5f;
};

/// The convex hull of some points: ramps, wedges, logs.
class HullCollider : public Collider {
public:
    std::vector<Vec3> points;
};

struct Collision {
    Collider& other;
    Vec3 point;
    Vec3 normal;  // away from the other
};
