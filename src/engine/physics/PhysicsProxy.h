#pragma once

#include <btBulletDynamicsCommon.h>

#include <optional>

#include "engine/physics/Physics.h"

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 ToVec3(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// The space between two shapes.
struct Gap {
    float width = 0;      // 0 or less where they overlap
    Vec3 point = kZero;   // on the proxy's surface
    Vec3 normal = kZero;  // away from the proxy
};

/// A collider's shape as Bullet and the queries see it. Internal to physics.
struct PhysicsProxy {
    struct Face {
        Vec3 normal;
        float offset;

        float Height(Vec3 point) const { return Dot(normal, point) - offset; }
    };

    explicit PhysicsProxy(Collider& collider) : collider(collider) {}

    /// Takes the place, and if need be the shape, from the collider.
    void Refresh();
    btDbvtVolume Volume() const;
    Gap GapTo(const btConvexShape& other, const btTransform& otherPose) const;
    /// Where a ray with a direction of length 1 enters it.
    std::optional<RayHit> Raycast(Ray ray, float distance) const;

    Collider& collider;
    std::unique_ptr<btConvexShape> shape;
    std::vector<Face> faces;  // in the space of `pose`; a sphere has none
    btTransform pose;         // of the collider's centre
    Vec3 scale = kOne;        // that `shape` was made for
    bool reshape = true;

    // Its part in the world, while the collider runs.
    uint64_t serial = 0;
    Ref<RigidBody> body;
    btDbvtNode* leaf = nullptr;
    std::unique_ptr<btCollisionObject> solid;  // a btRigidBody where it is simulated
    bool queued = false;                       // for `PhysicsWorld::Sync`
    bool rejoin = false;                       // its body, layer or kind changed
    bool moved = false;                        // since its trigger contacts were last looked for

private:
    void BuildShape();
    void BuildHull(const std::vector<Vec3>& points);
};
