/*
 * Casts a ray along the way the hero came since the last position he is given and acts on the
 * obstacle colliders it meets. A solid one ends the check: he is set back in front of it and his
 * body is held kinematic until Release. A trigger that he touches at neither end is sent his
 * collider here instead, as if he had entered it.
 */
#include "game/player/TunnellingGuard.h"

#include <array>

#include "engine/base/Format.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "game/core/physics/RigidbodyInterface.h"
#include "game/player/SnowBoardPlayer.h"

namespace {

constexpr float kShortestCheckedMove = 0.1f;  // metres
constexpr float kFastForward = 10;            // m/s along z

bool Touches(const Collider& collider, Vec3 centre, float radius) {
    return Distance(collider.ClosestPoint(centre), centre) <= radius;
}

std::string Text(Vec3 point) {
    return Format("({0}, {1}, {2})", point.x, point.y, point.z);
}

}  // namespace

void TunnellingGuard::Release(SnowBoardPlayer& hero) {
    // The exchange clears the flag while reading it, so a second call does nothing and a body made
    // kinematic elsewhere stays so.
    if (std::exchange(holding, false)) hero.rigidbodyInterface->IsKinematic(false);
}

void TunnellingGuard::DontGoThroughThings(SnowBoardPlayer& hero, Vec3 from) {
    const Vec3 to = hero.Object().Position();
    const float distance = Distance(from, to);
    // This also keeps the division below from a distance of zero when he stood still.
    if (distance <= kShortestCheckedMove) return;

    const Vec3 direction = (to - from) / distance;
    const float radius = hero.myCollider->Radius();
    std::array<RayHit, 10> hits;
    const int count = Physics::RaycastAll(from, direction, distance, hits, GroundSensor::Obstacles());
    for (const RayHit& hit : std::span(hits).first(count)) {
        const Collider& collider = *hit.collider;
        if (!collider.IsTrigger()) {
            // A solid collider whose bounds already held him at the start does not stop him. Any
            // other ends the loop, so hits after it in the array are not reported.
            if (!collider.WorldBounds().Contains(from)) return StopBefore(hero, hit, direction);
        } else if (!Touches(collider, from, radius) && !Touches(collider, to, radius)) {
            // A trigger that he touches at either end hears of him from the simulation.
            if (hero.debugDontgoThrough) {
                const bool fast = std::abs(hero.Velocity().z) >= kFastForward;
                Log::Info(Text(hit.point) + (fast ? " => Passing by Trigger : Z velocity detected"
                                                  : " => Passing by Trigger : Y velocity detected"));
            }
            collider.Object().Send(&Component::OnTriggerEnter, *hero.myCollider);
        }
    }
}

void TunnellingGuard::StopBefore(SnowBoardPlayer& hero, const RayHit& hit, Vec3 direction) {
    // Backs off along the path by the check radius: with a hit at z 10, travel along +z and a
    // radius of 0.5, he stops at z 9.5.
    const Vec3 stop = hit.point - direction * hero.GroundCollisionCheckRadius();
    if (hero.debugDontgoThrough) {
        Log::Info("Dont Go Through Detected!" + Text(hero.Object().Position()) + " => " + Text(stop));
    }
    holding = true;
    hero.rigidbodyInterface->IsKinematic(true);
    hero.Object().SetPosition(stop);
}
