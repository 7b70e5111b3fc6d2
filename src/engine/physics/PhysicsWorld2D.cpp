/*
 * Keeps a Box2D world in line with the scene's 2D colliders, steps it, and hands the motion and
 * contacts back to the objects. Switching a collider or body on or off just records the change and
 * destroys the object's old Box2D body; the next Sync builds a new one. Step and Shapes both begin
 * with that Sync, so they work on current positions and scales. Step then loads velocities and
 * joints, runs Box2D, copies the results back and, last of all, finds contacts and calls the
 * hooks.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include "engine/base/Time.h"
#include "engine/physics/Physics.h"

namespace {

// A component that is switched off counts as absent, so callers have one null to test for both
// cases.
template <class T>
T* RunningOn(const SceneObject& object) {
    T* component = object.Get<T>();
    return component && component->Running() ? component : nullptr;
}

bool LayersMeet(const Collider2D& a, const Collider2D& b) {
    return Physics::LayersMeet(a.Object().Layer(), b.Object().Layer());
}

// The shapes are locals declared outside the branches because the definition points at one of them
// until CreateFixture, which makes its own copy.
b2Fixture* AddFixture(b2Body& body, const Collider2D& collider, Vec2 scale) {
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef fixture;
    if (const auto* boxCollider = dynamic_cast<const BoxCollider2D*>(&collider)) {
        // The floor keeps a box with a zero side a valid polygon. A size of 2 by 1 at scale 3 by 1
        // gives half extents of 3 and 0.5.
        const Vec2 half = glm::max(boxCollider->size * scale / 2.0f, Vec2(b2_linearSlop));
        box.SetAsBox(half.x, half.y, ToBox2D(collider.offset * scale), 0);
        fixture.shape = &box;
    } else {
        // A circle cannot become an oval, so the larger scale wins: radius 0.5 at scale 2 by 3
        // becomes 1.5. The cast to a reference throws for a collider that is neither box nor
        // circle.
        circle.m_radius = dynamic_cast<const CircleCollider2D&>(collider).radius * std::max(scale.x, scale.y);
        circle.m_p = ToBox2D(collider.offset * scale);
        fixture.shape = &circle;
    }
    // With one density for all, a dynamic body's mass follows its area: a box of 2 by 1 has mass
    // 2.
    fixture.density = 1;
    fixture.friction = collider.friction;
    fixture.restitution = collider.bounciness;
    return body.CreateFixture(&fixture);
}

void Deliver2D(ContactPhase phase, Collider2D& receiver, Collider2D& other,
               const Contacts<Collider2D>::Contact& contact) {
    if (contact.trigger) {
        // The phase is the index, so ContactPhase has to list enter, stay and exit in this order.
        constexpr std::array kHooks{&Component::OnTriggerEnter2D, &Component::OnTriggerStay2D,
                                    &Component::OnTriggerExit2D};
        receiver.Object().Send(kHooks[static_cast<size_t>(phase)], other);
    } else if (phase != ContactPhase::Stay) {
        const auto hook = phase == ContactPhase::Enter ? &Component::OnCollisionEnter2D : &Component::OnCollisionExit2D;
        receiver.Object().Send(hook, Collision2D{other});
    }
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D() {
    // The default definition is a static body at the origin without rotation, so a joint anchor on
    // it has the same coordinates as in the world.
    const b2BodyDef still;
    ground = world.CreateBody(&still);
    world.SetGravity(ToBox2D(Vec2(Physics::kGravity)));
    world.SetAllowSleeping(false);
    world.SetContactFilter(&filter);
}

PhysicsWorld2D& PhysicsWorld2D::Get() {
    static auto* const instance = new PhysicsWorld2D;  // outlives every collider
    return *instance;
}

// Takes the place of Box2D's own category and group test, so the layer table alone decides which
// solids meet.
bool PhysicsWorld2D::Filter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return LayersMeet(*Get().ShapeOf(a).collider, *Get().ShapeOf(b).collider);
}

// The result of the search is used unchecked: the fixture must be one that Build stored in a shape
// still in the list. The ground body has no fixtures and so cannot turn up here.
const PhysicsWorld2D::Shape& PhysicsWorld2D::ShapeOf(const b2Fixture* fixture) const {
    return *std::ranges::find(shapes, fixture, &Shape::fixture);
}

void PhysicsWorld2D::Add(Collider2D& collider) {
    // Serials start at 1 and are not reused, so a collider that is removed and added again counts
    // as a new one in the contacts. Its fixture stays null until the next Sync.
    shapes.push_back({collider, ++serialsGiven});
    MarkChanged(collider.Object());
}

// The collider must have been added before. Its contacts are forgotten by serial while the shape
// still exists, and MarkChanged then destroys the body that carries the old fixture.
void PhysicsWorld2D::Remove(Collider2D& collider) {
    const auto shape = std::ranges::find_if(shapes, [&](const Shape& s) { return s.collider == &collider; });
    contacts.Forget(shape->serial);
    shapes.erase(shape);
    MarkChanged(collider.Object());
}

// Keeps at most one member per object. A null body is the mark for building, so several changes
// between two syncs cost a single build.
void PhysicsWorld2D::MarkChanged(SceneObject& object) {
    const auto member = std::ranges::find_if(members, [&](const Member& m) { return m.object == &object; });
    member == members.end() ? members.push_back({object}) : Unbuild(*member);
}

void PhysicsWorld2D::Unbuild(Member& member) {
    // Destroying a body also destroys its fixtures and joints, so the joint needs no call of its
    // own. The object's shapes hold dead fixture pointers from here until Build replaces them.
    if (member.body) world.DestroyBody(member.body);
    member = {member.object};
}

// The new body is static and at the origin: Sync places it, and Step changes its type if a
// RigidBody2D is running. Without one it stays static.
void PhysicsWorld2D::Build(Member& member) {
    Unbuild(member);
    const b2BodyDef definition;
    member.body = world.CreateBody(&definition);
    member.rigidBody = RunningOn<RigidBody2D>(*member.object);
    // The scale is worked into the fixtures, so it is kept for Sync to notice when it no longer
    // fits.
    member.scale = member.object->WorldScale();
    for (Shape& shape : shapes) {
        if (&shape.collider->Object() != member.object) continue;
        shape.fixture = AddFixture(*member.body, *shape.collider, member.scale);
    }
    if (member.rigidBody) member.object->SmoothSteps();
}

void PhysicsWorld2D::Sync() {
    // Must come first, since the loop below dereferences each object.
    std::erase_if(members, [](const Member& m) { return !m.object || !m.object->ActiveInHierarchy(); });
    for (Member& member : members) {
        const SceneObject& object = *member.object;
        // Small drift in scale is tolerated: from 1 to 1.0005 keeps the fixtures, from 1 to 1.01
        // builds them again. A rebuild loses no speed, because Step loads the velocity from the
        // component each time.
        if (!member.body || glm::distance(member.scale, Vec2(object.WorldScale())) > 1e-3f) Build(member);
        member.body->SetTransform(ToBox2D(object.Position()), EulerAngles(object.Rotation()).z * kDegToRad);
    }
    // Read on each sync, so switching `trigger` needs no rebuild. By now each shape must have been
    // given its fixture by Build.
    for (const Shape& shape : shapes) shape.fixture->SetSensor(shape.collider->trigger);
}

// Destroys and recreates the joint on each step, so edits to its anchors or distance take effect
// without any notice. The body must already stand at its object's place, since the anchor on it is
// turned into a world point.
void PhysicsWorld2D::SyncJoint(Member& member) {
    const auto* joint = RunningOn<DistanceJoint2D>(*member.object);
    if (member.joint) world.DestroyJoint(std::exchange(member.joint, nullptr));
    if (!joint) return;
    b2DistanceJointDef definition;
    definition.Initialize(ground, member.body, ToBox2D(joint->anchor),
                          member.body->GetWorldPoint(ToBox2D(joint->bodyAnchor)));
    // Initialize sets the lengths from the present distance, so these lines have to follow it. For
    // a distance of 3, the allowed range is 0 to 3 like a rope, or exactly 3 like a rod.
    definition.length = definition.maxLength = joint->distance;
    definition.minLength = joint->maxDistanceOnly ? 0 : joint->distance;
    member.joint = world.CreateJoint(&definition);
}

const std::vector<PhysicsWorld2D::Shape>& PhysicsWorld2D::Shapes() {
    Sync();
    return shapes;
}

void PhysicsWorld2D::Step() {
    Sync();
    if (members.empty()) return;
    for (Member& member : members) {
        RigidBody2D* source = member.rigidBody;
        if (!source) continue;
        // Taken and cleared for kinematic bodies too, so a push given to one is dropped instead of
        // acting later.
        const Vec2 pushed = std::exchange(source->pendingVelocity, {0, 0});
        // The type has to be set before the velocities: a newly built body is static, and Box2D
        // ignores velocities set on static bodies.
        member.body->SetType(source->kinematic ? b2_kinematicBody : b2_dynamicBody);
        member.body->SetFixedRotation(source->freezeRotation);
        member.body->SetGravityScale(source->gravityScale);
        member.body->SetLinearDamping(source->drag);
        member.body->SetLinearVelocity(ToBox2D(source->kinematic ? source->velocity : source->velocity + pushed));
        member.body->SetAngularVelocity(source->freezeRotation ? 0 : source->angularVelocity * kDegToRad);
        SyncJoint(member);
    }
    // Eight velocity and three position iterations.
    world.Step(Time::kStep, 8, 3);
    for (const Member& member : members) {
        RigidBody2D* target = member.rigidBody;
        if (!target) continue;
        SceneObject& object = *member.object;
        target->velocity = ToVec2(member.body->GetLinearVelocity());
        target->angularVelocity = member.body->GetAngularVelocity() * kRadToDeg;
        // Box2D knows nothing of z, so the object keeps its own.
        object.SetPosition({ToVec2(member.body->GetPosition()), object.Position().z});
        // Writing the rotation sets x and y tilt to zero, so a body that does not turn leaves its
        // object's rotation alone.
        if (target->angularVelocity != 0) object.SetRotation(Euler(0, 0, member.body->GetAngle() * kRadToDeg));
    }
    // Contacts come after the copying loop, so hooks see all objects at their new places and may
    // switch colliders on or off without disturbing the loops above.
    FindContacts();
    contacts.Report(Deliver2D);
}

void PhysicsWorld2D::FindContacts() {
    // All contacts fall into doubt first; the two loops below then add those that hold now.
    contacts.Doubt([](const auto&) { return true; });
    // Box2D reports a sensor only against a dynamic body; here any body will do.
    for (auto a = shapes.begin(); a != shapes.end(); ++a) {
        // Starting after `a` visits each pair once: four shapes make six pairs.
        for (auto b = a + 1; b != shapes.end(); ++b) {
            const b2Body &first = *a->fixture->GetBody(), &second = *b->fixture->GetBody();
            const bool scenery = first.GetType() == b2_staticBody && second.GetType() == b2_staticBody;
            // Skips pairs of static bodies, colliders of one object, and pairs without a trigger,
            // which the second loop handles.
            if (scenery || &first == &second || !(a->collider->trigger || b->collider->trigger)) continue;
            if (LayersMeet(*a->collider, *b->collider) &&
                b2TestOverlap(a->fixture->GetShape(), 0, b->fixture->GetShape(), 0, first.GetTransform(),
                              second.GetTransform())) {
                contacts.Add({a->collider, a->serial}, {b->collider, b->serial}, true);
            }
        }
    }
    for (const b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        const Shape &a = ShapeOf(contact->GetFixtureA()), &b = ShapeOf(contact->GetFixtureB());
        // Box2D lists a contact as soon as the bounding boxes overlap, so touching has to be asked
        // for. Pairs with a trigger were handled above and would otherwise be added twice.
        if (!contact->IsTouching() || a.collider->trigger || b.collider->trigger) continue;
        contacts.Add({a.collider, a.serial}, {b.collider, b.serial}, false);
    }
}
