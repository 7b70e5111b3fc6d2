#pragma once

#include <box2d/box2d.h>

#include "engine/physics/Contacts.h"
#include "engine/physics/Physics2D.h"

inline b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 ToVec2(b2Vec2 v) {
    return {v.x, v.y};
}

/// The 2D world. It holds few things, so it simply reads all of them before each step and query. Internal to physics.
class PhysicsWorld2D {
public:
    struct Shape {
        Ref<Collider2D> collider;
        uint64_t serial = 0;
        b2Fixture* fixture = nullptr;
    };

    static PhysicsWorld2D& Get();

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    /// The object's body, colliders or joint were switched on or off.
    void MarkChanged(SceneObject& object);

    /// Every running collider, where its object is now.
    const std::vector<Shape>& Shapes();
    void Step();

private:
    struct Member {
        Ref<SceneObject> object;
        Ref<RigidBody2D> rigidBody;
        b2Body* body = nullptr;  // null until it is built again
        b2Joint* joint = nullptr;
        Vec2 scale{1, 1};
    };
    struct Filter : b2ContactFilter {
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    };

    PhysicsWorld2D();

    const Shape& ShapeOf(const b2Fixture* fixture) const;
    void Build(Member& member);
    void Unbuild(Member& member);
    void Sync();
    void SyncJoint(Member& member);
    void FindContacts();

    b2World world{{0, 0}};
    b2Body* ground = nullptr;  // what joints hang from
    Filter filter;
    std::vector<Member> members;
    std::vector<Shape> shapes;
    Contacts<Collider2D> contacts;
    uint64_t serialsGiven = 0;
};
