#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Math.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Layers.h"

// Physics in the x-y plane, a world apart from the 3D one. As there, writing an object's placement moves its body.

class RigidBody2D : public Component {
public:
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;
    bool kinematic = false;
    bool freezeRotation = false;
    Vec2 velocity{0, 0};
    float angularVelocity = 0;  // degrees a second

    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;
    Vec2 pendingVelocity{0, 0};
};

/// Belongs to the body on its own object; without one it is scenery.
class Collider2D : public Component {
public:
    Vec2 offset{0, 0};
    bool trigger = false;
    float friction = 0.4f;
    float bounciness = 0;

    Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
};

/// While enabled, holds its object's body at a distance from a point of the world.
class DistanceJoint2D : public Component {
public:
    Vec2 anchor{0, 0};
    Vec2 bodyAnchor{0, 0};  // where it holds the body, in the object's space
    float distance = 1;
    bool maxDistanceOnly = false;  // a rope rather than a rod
};

struct Collision2D {
    Collider2D& other;
};

struct RayHit2D {
    Ref<Collider2D> collider;
    Vec2 point{0, 0};
    Vec2 normal{0, 0};
    float distance = 0;

    explicit operator bool() const { return collider.Get() != nullptr; }
};

namespace Physics2D {

/// Unlike in 3D, a cast hits what it starts in.
RayHit2D Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask = kAllLayers);
RayHit2D Linecast(Vec2 from, Vec2 to, LayerMask mask = kAllLayers);
std::vector<Collider2D*> OverlapPoint(Vec2 point, LayerMask mask = kAllLayers);

/// For the frame loop.
void Step();

}  // namespace Physics2D
