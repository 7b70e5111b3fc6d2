#include "game/player/TunnellingGuard.h"

#include <array>

#include "engine/base/Format.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "game/core/physics/RigidbodyInterface.h"
#include "game/player/SnowBoardPlayer.h"

namespace {

constexpr float kShortestCheckedMove = 0.1f;  // metres

bool Touches(const Collider& collider, Vec3 centre, float radius) {
    return Distance(collider.ClosestPoint(centre), centre) <= radius;
}

void LogHit(const SnowBoardPlayer& hero, Vec3 point, const char* what) {
    if (hero.debugDontgoThrough) Log::Info(Format("({0}, {1}, {2}) => {3}", point.x, point.y, point.z, what));
}

}  // namespace

void TunnellingGuard::Release(SnowBoardPlayer& hero) {
    if (std::exchange(holding, false)) hero.rigidbodyInterface->IsKinematic(false);
}

void TunnellingGuard::DontGoThroughThings(SnowBoardPlayer& hero, Vec3 from) {
    const Vec3 to = hero.Object().Position();
    const float distance = Distance(from, to);
    if (distance <= kShortestCheckedMove) return;

    const Vec3 direction = (to - from) / distance;
    const float radius = hero.myCollider->Radius();
    std::array<RayHit, 10> hits;
    const int count = Physics::RaycastAll(from, direction, distance, hits, GroundSensor::Obstacles());
    for (const RayHit& hit : std::span(hits).first(count)) {
        const Collider& collider = *hit.collider;
        if (!collider.IsTrigger()) {
            if (!collider.WorldBounds().Contains(from)) return StopBefore(hero, hit, direction);
        } else if (!Touches(collider, from, radius) && !Touches(collider, to, radius)) {
            // A trigger that he touches at either end hears of him from the simulation.
            LogHit(hero, hit.point, "Passing by Trigger");
            collider.Object().Send(&Component::OnTriggerEnter, *hero.myCollider);
        }
    }
}

void TunnellingGuard::StopBefore(SnowBoardPlayer& hero, const RayHit& hit, Vec3 direction) {
    LogHit(hero, hit.point, "Dont Go Through Detected!");
    holding = true;
    hero.rigidbodyInterface->IsKinematic(true);
    hero.Object().SetPosition(hit.point - direction * hero.GroundCollisionCheckRadius());
}
