/*
 * Runs the 3D simulation and keeps Bullet's world, the query tree and the scene objects in
 * agreement. Changes only mark colliders; Sync later refreshes the marked ones, moves their leaves
 * and has Join rebuild their solids where needed. Step syncs, sets velocities, lets Bullet resolve
 * the solids, writes the results back to the objects, syncs again and only then finds and reports
 * contacts. Near syncs too, so queries between steps see current placements. Proxies are shared by
 * pointer between the tree, the solids and the contact search.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/base/Time.h"

namespace {

constexpr float kTouching = 0.01f;  // metres

PhysicsProxy& Owner(const btCollisionObject& solid) {
    return *static_cast<PhysicsProxy*>(solid.getUserPointer());
}
// A kinematic body counts as not simulated, so its colliders become static solids that are merely
// placed.
bool IsSimulated(const RigidBody* body) {
    return body && body->Running() && !body->IsKinematic();
}

/// Turns a ball's contact with a box or a hull into one with a single face of it, upward faces first. Otherwise the
/// hidden edge where two floors abut kicks the ball into the air.
bool SnapToFace(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int,
                const btCollisionObjectWrapper* b, int, int) {
    // Only static solids ask for this callback, and two static ones never pair, so exactly one
    // side is simulated.
    const bool ballFirst = !a->getCollisionObject()->isStaticObject();
    const btCollisionObject& ball = *(ballFirst ? a : b)->getCollisionObject();
    const PhysicsProxy& ground = Owner(*(ballFirst ? b : a)->getCollisionObject());
    // An empty list of faces marks a ball. Any other mover, or a ball as the ground, keeps
    // Bullet's own contact.
    if (!Owner(ball).faces.empty() || ground.faces.empty()) return false;

    const float radius = ball.getCollisionShape()->getMargin();
    const btVector3 center = ball.getWorldTransform().getOrigin();
    const Vec3 local = ToVec3(ground.pose.invXform(center));
    const auto worldNormal = [&](const PhysicsProxy::Face& face) {
        return ground.pose.getBasis() * ToBullet(face.normal);
    };
    // The greatest height picks the face the centre lies farthest outside of, and faces tilted
    // less than 60 degrees from level get a bonus. For radius 0.5, a top at height 0.45 scores
    // 1.05 and beats a side at 0.49. Against a tall block the top is at, say, -1.5 and scores
    // -0.9, so the side wins and still acts as a wall.
    const PhysicsProxy::Face& face = *std::ranges::max_element(ground.faces, {}, [&](const PhysicsProxy::Face& side) {
        return side.Height(local) + (worldNormal(side).y() > 0.5f ? 1.2f * radius : 0);
    });

    const btVector3 normal = worldNormal(face);
    const btVector3 onBall = center - normal * radius, onGround = center - normal * face.Height(local);
    // Negative when sunk in: height 0.45 with radius 0.5 gives -0.05.
    contact.m_distance1 = face.Height(local) - radius;
    // Bullet wants the normal to point from B towards A.
    contact.m_normalWorldOnB = ballFirst ? normal : -normal;
    contact.m_positionWorldOnA = ballFirst ? onBall : onGround;
    contact.m_positionWorldOnB = ballFirst ? onGround : onBall;
    // Bullet recomputes a kept contact from its local points, so these must agree with the world
    // positions or the snap would be lost.
    contact.m_localPointA = a->getWorldTransform().invXform(contact.m_positionWorldOnA);
    contact.m_localPointB = b->getWorldTransform().invXform(contact.m_positionWorldOnB);
    return true;
}

void Deliver(SceneObject& object, ContactPhase phase, Collider& other, const Contacts<Collider>::Contact& contact) {
    if (contact.trigger) {
        // Indexed by phase, so this order must match that of ContactPhase.
        constexpr std::array kHooks{&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit};
        object.Send(kHooks[static_cast<size_t>(phase)], other);
    } else if (phase != ContactPhase::Stay) {
        const auto hook = phase == ContactPhase::Enter ? &Component::OnCollisionEnter : &Component::OnCollisionExit;
        object.Send(hook, Collision{other, contact.point, contact.normal});
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    // The algorithm expects the sphere first; this tells it that here the sphere comes second.
    boxSphere.m_swapped = true;
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
    gContactAddedCallback = SnapToFace;
    solids.getPairCache()->setOverlapFilterCallback(&filter);
    solids.setGravity({0, 0, 0});  // `Accelerate` applies it
    // Bullet then skips the boxes of sleeping solids, which all static ones are. Sync must
    // therefore update the box of each solid it moves.
    solids.setForceUpdateAllAabbs(false);
    // What has sunk in is moved out quickly, and gains no speed by it.
    solids.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    solids.getSolverInfo().m_erp2 = 0.8f;
}

PhysicsWorld& PhysicsWorld::Get() {
    static auto* const world = new PhysicsWorld;  // outlives every collider
    return *world;
}

void PhysicsWorld::Add(Collider& collider) {
    // Every enabling gives a new, higher number, so Near lists a collider that was enabled again
    // last.
    collider.proxy->serial = ++serialsGiven;
    MarkChanged(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    PhysicsProxy& proxy = *collider.proxy;
    contacts.Forget(proxy.serial);
    // The leaf must become null, because Sync and FindContacts take it as the sign that the
    // collider is in the tree.
    if (proxy.leaf) tree.remove(std::exchange(proxy.leaf, nullptr));
    DropSolid(proxy);
}

void PhysicsWorld::Add(RigidBody& body) {
    if (IsSimulated(&body)) {
        bodies.push_back(&body);
        body.Object().SmoothSteps();
    }
    MarkChanged(body);
}

void PhysicsWorld::Remove(RigidBody& body) {
    std::erase(bodies, &body);
    MarkChanged(body);
}

void PhysicsWorld::MarkMoved(Collider& collider) {
    // The flag lets a collider enter the queue once, however often it moves before the next Sync.
    if (collider.Running() && !std::exchange(collider.proxy->queued, true)) queued.emplace_back(collider);
}

void PhysicsWorld::MarkChanged(Collider& collider) {
    // Set even when the collider is not running and so is not queued; the rejoin then waits until
    // it is.
    collider.proxy->rejoin = true;
    MarkMoved(collider);
}

void PhysicsWorld::MarkChanged(RigidBody& body) {
    for (Collider* collider : body.Object().GetAllInChildren<Collider>()) MarkChanged(*collider);
}

void PhysicsWorld::SetLayersMeet(int first, int second, bool meet) {
    // Both directions are written to keep the table symmetric: parting 2 and 5 sets bit 5 of entry
    // 2 and bit 2 of entry 5. Set bits mean apart, so the zeroed table lets all layers meet. A
    // layer outside 0 to 31 makes at() throw.
    for (const auto& [layer, other] : {std::pair(first, second), std::pair(second, first)}) {
        layersApart.at(layer) = meet ? layersApart.at(layer) & ~(1u << other) : layersApart.at(layer) | 1u << other;
    }
}

bool PhysicsWorld::CanMeet(const PhysicsProxy& a, const PhysicsProxy& b) const {
    // Two without a body do not meet, nor do two of the same body.
    return a.body.Get() != b.body.Get() && LayersMeet(a.collider.Object().Layer(), b.collider.Object().Layer());
}

bool PhysicsWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto &first = *static_cast<btCollisionObject*>(a->m_clientObject),
               &second = *static_cast<btCollisionObject*>(b->m_clientObject);
    return !(first.isStaticObject() && second.isStaticObject()) && Get().CanMeet(Owner(first), Owner(second));
}

void PhysicsWorld::Sync() {
    for (Collider* collider : queued) {
        if (!collider) continue;
        PhysicsProxy& proxy = *collider->proxy;
        // Cleared before the check for running, or a collider disabled while queued could never be
        // queued again.
        proxy.queued = false;
        if (!collider->Running()) continue;
        proxy.Refresh();
        btDbvtVolume volume = proxy.Volume();
        if (proxy.leaf) {
            // A leaf stays as it is while the shape remains within its box, and is otherwise grown
            // by 0.1. Near can therefore return colliders slightly outside the box asked for, and
            // callers have to measure for themselves.
            tree.update(proxy.leaf, volume, 0.1f);
        } else {
            proxy.leaf = tree.insert(volume, &proxy);
        }
        if (std::exchange(proxy.rejoin, false)) {
            Join(proxy);
        } else if (proxy.solid) {
            proxy.solid->setWorldTransform(proxy.pose);
            solids.updateSingleAabb(proxy.solid.get());
        }
        if (!std::exchange(proxy.moved, true)) moved.emplace_back(collider);
    }
    queued.clear();
}

void PhysicsWorld::Join(PhysicsProxy& proxy) {
    const Collider& collider = proxy.collider;
    // Has to come before SimulatedShape, which would otherwise find this proxy's old solid and
    // take the body as already served.
    DropSolid(proxy);
    // Triggers need the body as well, since CanMeet compares it, so it is set before they leave.
    proxy.body = collider.Body();
    if (collider.IsTrigger()) return;

    // A body moves through one solid only, the first made on its own object. Its other colliders,
    // and those on children, join as static ones.
    const bool simulated =
        IsSimulated(proxy.body) && &proxy.body->Object() == &collider.Object() && !SimulatedShape(*proxy.body);
    if (simulated) {
        btVector3 inertia;
        proxy.shape->calculateLocalInertia(proxy.body->mass, inertia);
        proxy.solid = std::make_unique<btRigidBody>(proxy.body->mass, nullptr, proxy.shape.get(), inertia);
        // A sleeping solid would ignore the velocities that Accelerate writes each step.
        proxy.solid->setActivationState(DISABLE_DEACTIVATION);
    } else {
        proxy.solid = std::make_unique<btCollisionObject>();
        proxy.solid->setCollisionShape(proxy.shape.get());
        // The callback flag is what makes Bullet call SnapToFace for contacts with this solid.
        proxy.solid->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                       btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        proxy.solid->setActivationState(ISLAND_SLEEPING);
    }
    proxy.solid->setUserPointer(&proxy);
    proxy.solid->setWorldTransform(proxy.pose);
    // Bullet multiplies the two sides' values. Scenery counts as 1, so that a body's own decide.
    proxy.solid->setFriction(simulated ? collider.friction : 1);
    proxy.solid->setRestitution(simulated ? collider.bounciness : 1);
    simulated ? solids.addRigidBody(btRigidBody::upcast(proxy.solid.get()))
              : solids.addCollisionObject(proxy.solid.get());
}

void PhysicsWorld::DropSolid(PhysicsProxy& proxy) {
    // The world holds a bare pointer, so the solid leaves it before being freed.
    if (proxy.solid) solids.removeCollisionObject(proxy.solid.get());
    proxy.solid.reset();
}

btRigidBody* PhysicsWorld::SimulatedShape(const RigidBody& body) {
    for (const auto& component : body.Object().Components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (!collider || !collider->proxy->solid) continue;
        // The upcast gives null for the static solids, which are plain collision objects.
        if (btRigidBody* shape = btRigidBody::upcast(collider->proxy->solid.get())) return shape;
    }
    return nullptr;
}

const std::vector<PhysicsProxy*>& PhysicsWorld::Near(const btDbvtVolume& box, LayerMask mask, Triggers triggers) {
    struct Gather : btDbvt::ICollide {
        std::vector<PhysicsProxy*>& found;
        explicit Gather(std::vector<PhysicsProxy*>& found) : found(found) {}
        void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<PhysicsProxy*>(leaf->data)); }
    } gather(nearby);

    Sync();
    nearby.clear();
    tree.collideTVNoStackAlloc(tree.m_root, box, treeStack, gather);
    std::erase_if(nearby, [&](const PhysicsProxy* proxy) {
        const Collider& collider = proxy->collider;
        return !(mask >> collider.Object().Layer() & 1) || (triggers == Triggers::Ignore && collider.IsTrigger());
    });
    // The tree's own order depends on how it was built up; sorting by serial makes results
    // repeatable.
    std::ranges::sort(nearby, {}, &PhysicsProxy::serial);
    return nearby;
}

void PhysicsWorld::Step() {
    Sync();
    for (RigidBody* body : bodies) Accelerate(*body);
    // With 0 substeps Bullet advances by exactly this time, without dividing or interpolating it.
    solids.stepSimulation(Time::kStep, 0);
    for (RigidBody* body : bodies) Move(*body);
    // Brings the tree up to date with what Move wrote, so that triggers are tested at the new
    // placements.
    Sync();
    FindContacts();
    ReportContacts();
}

void PhysicsWorld::Accelerate(RigidBody& body) {
    body.velocity += std::exchange(body.pendingVelocity, kZero);
    if (body.useGravity) body.velocity += Physics::kGravity * Time::kStep;
    // The clamp stops a strong drag from reversing the motion: if drag times step is 1.5, the
    // factor is 0 and not -0.5.
    body.velocity *= Clamp01(1 - body.drag * Time::kStep);
    body.angularVelocity += std::exchange(body.pendingSpin, kZero);
    body.angularVelocity *= Clamp01(1 - body.angularDrag * Time::kStep);

    btRigidBody* shape = SimulatedShape(body);
    if (!shape) return;
    shape->setLinearVelocity(ToBullet(body.velocity));
    shape->setAngularVelocity(ToBullet(body.angularVelocity));
    shape->setAngularFactor(body.freezeRotation ? 0 : 1);
    // Sync places a solid without touching its world inertia, which would still belong to the old
    // rotation if the object was turned from outside.
    shape->updateInertiaTensor();
}

void PhysicsWorld::Move(RigidBody& body) {
    SceneObject& object = body.Object();
    const btRigidBody* shape = SimulatedShape(body);
    if (!shape) {  // nothing solid: it flies through everything
        const float degrees = Length(body.angularVelocity) * Time::kStep * kRadToDeg;
        if (degrees > 0) object.SetRotation(AngleAxis(degrees, body.angularVelocity) * object.Rotation());
        object.SetPosition(object.Position() + body.velocity * Time::kStep);
        return;
    }
    body.velocity = ToVec3(shape->getLinearVelocity());
    body.angularVelocity = ToVec3(shape->getAngularVelocity());
    const btQuaternion turned = shape->getWorldTransform().getRotation();
    const Quat rotation(turned.w(), turned.x(), turned.y(), turned.z());
    const PhysicsProxy& proxy = Owner(*shape);
    object.SetRotation(rotation);
    // The solid sits at the collider's centre, not at the object's origin. With centre (0, 1, 0),
    // scale 2 and no rotation, a solid at y = 5 puts the object at y = 3.
    object.SetPosition(ToVec3(shape->getCenterOfMassPosition()) - rotation * (proxy.collider.center * proxy.scale));
}

void PhysicsWorld::FindContacts() {
    const auto side = [](const PhysicsProxy& proxy) { return Contacts<Collider>::Side{proxy.collider, proxy.serial}; };
    // Must run before the loop below clears the moved flags. Solid contacts are all doubted, as
    // the manifolds supply them anew each step; a trigger pair in which neither side moved is not
    // looked up again and so must stand.
    contacts.Doubt([](const auto& contact) {
        return !contact.first || !contact.trigger || contact.first->proxy->moved || contact.second->proxy->moved;
    });

    for (Collider* collider : moved) {
        if (!collider) continue;
        PhysicsProxy& proxy = *collider->proxy;
        proxy.moved = false;
        if (!proxy.leaf) continue;
        // Near calls Sync, which appends to the very list being walked if anything is queued. Step
        // has just emptied the queue, and nothing in this loop should move or mark a collider.
        for (const PhysicsProxy* other :
             Near(proxy.Volume(), ~layersApart[collider->Object().Layer()], Triggers::Hit)) {
            // One that has moved too finds the pair in its own turn.
            if (other->moved || !(collider->IsTrigger() || other->collider.IsTrigger())) continue;
            if (!CanMeet(proxy, *other) || other->GapTo(*proxy.shape, proxy.pose).width > 0) continue;
            contacts.Add(side(proxy), side(*other), true);
        }
    }
    moved.clear();

    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Bullet also keeps points that are still apart. One at 0.03 counts only if the solver
            // pushed on it in this step, one at 0.005 in any case.
            if (point.getDistance() > kTouching && point.getAppliedImpulse() <= 0) continue;
            contacts.Add(side(Owner(*manifold.getBody0())), side(Owner(*manifold.getBody1())), false,
                         ToVec3(point.getPositionWorldOnB()), ToVec3(point.m_normalWorldOnB));
        }
    }
}

void PhysicsWorld::ReportContacts() {
    contacts.Report([](ContactPhase phase, Collider& receiver, Collider& other, const auto& contact) {
        Deliver(receiver.Object(), phase, other, contact);
        const RigidBody* body = receiver.proxy->body;
        // A body on another object, such as a parent, hears of its colliders' contacts too; the
        // check keeps a body on the same object from being told twice.
        if (body && &body->Object() != &receiver.Object()) Deliver(body->Object(), phase, other, contact);
    });
}
