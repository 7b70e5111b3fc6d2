#pragma once

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include "engine/physics/Contacts.h"
#include "engine/physics/PhysicsProxy.h"

/// The 3D world. Internal to physics.
///
/// Bullet's world holds only the solid colliders, and resolves their contacts. Triggers and queries use one tree of
/// all colliders instead, and only what has moved is looked up in it, so that a track full of pickups costs nothing.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void MarkMoved(Collider& collider);
    /// Its shape, its kind, its layer or its body changed.
    void MarkChanged(Collider& collider);
    void MarkChanged(RigidBody& body);

    void SetLayersMeet(int first, int second, bool meet);
    bool LayersMeet(int first, int second) const { return !(layersApart[first] >> second & 1); }

    /// The colliders whose bounds overlap the box, in a stable order. Valid until the next call.
    const std::vector<PhysicsProxy*>& Near(const btDbvtVolume& box, LayerMask mask, Triggers triggers);
    void Step();

private:
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    PhysicsWorld();

    bool CanMeet(const PhysicsProxy& a, const PhysicsProxy& b) const;
    /// Catches up with everything that was marked.
    void Sync();
    void Join(PhysicsProxy& proxy);
    void DropSolid(PhysicsProxy& proxy);
    static btRigidBody* SimulatedShape(const RigidBody& body);
    void Accelerate(RigidBody& body);
    void Move(RigidBody& body);
    void FindContacts();
    void ReportContacts();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox, boxSphere;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld solids{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;

    btDbvt tree;
    btNodeStack treeStack;
    std::vector<PhysicsProxy*> nearby;
    std::vector<Ref<Collider>> queued, moved;
    std::vector<RigidBody*> bodies;  // those that are simulated
    Contacts<Collider> contacts;
    std::array<LayerMask, 32> layersApart{};
    uint64_t serialsGiven = 0;
};
