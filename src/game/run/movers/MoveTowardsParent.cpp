/*
 * Sends children off one by one when the parent's area event comes, each sliding towards a far
 * point in the parent's space. Respawning clears a child's moving flag and stops the parent's
 * launching routine.
 */
#include "game/run/movers/MoveTowardsParent.h"

#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/RefsBelow.h"

void MoveTowardsChild::MoveStart(float moveSpeed) {
    moveToward = true;
    speed = moveSpeed;
}

void MoveTowardsChild::OnCreate() {
    ResetableGameObject::OnCreate();
    // Taking x and y from the inherited position keeps the path parallel to the parent's z axis.
    targetVec3 = {Vec2(position), targetVec3.z};
}

void MoveTowardsChild::OnRespawn() {
    ResetableGameObject::OnRespawn();
    moveToward = false;
}

void MoveTowardsChild::OnFrame() {
    if (moveToward) Object().SetLocalPosition(MoveTowards(Object().LocalPosition(), targetVec3, speed * Time::Delta()));
}

void MoveTowardsChild::OnTriggerEnter(Collider& other) {
    // Two objects without a parent would compare as siblings, hence the first test.
    if (Object().Parent() && other.Object().Parent() == Object().Parent()) Object().SetActive(false);
}

void MoveTowardsParent::OnCreate() {
    ResetableGameObject::OnCreate();
    moveChildren = RefsBelow<MoveTowardsChild>(Object());
}

void MoveTowardsParent::OnRespawn() {
    ResetableGameObject::OnRespawn();
    // Those it has not sent off yet wait for the hero's next approach.
    StopRoutines();
}

Routine MoveTowardsParent::MoveChildren() {
    for (const auto& child : moveChildren) {
        child->MoveStart(speed);
        // With the default wait, the third child leaves 4 seconds after the first.
        co_await Seconds(moveWaitTime);
    }
}
