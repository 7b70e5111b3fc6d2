/*
 * Answers the casts and overlap questions of the 3D world. A query takes its candidates from
 * PhysicsWorld::Near, using a box around the whole path, then measures each one exactly: rays
 * through PhysicsProxy::Raycast, thick shapes through PhysicsProxy::GapTo. Near catches up with
 * pending changes first, so an answer reflects objects moved since the last step. The single forms
 * build on the general ones, and a result without a collider means nothing was hit.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace Physics {
namespace {

btDbvtVolume SweptBox(Vec3 from, Vec3 to, float reach) {
    return btDbvtVolume::FromMM(ToBullet(glm::min(from, to) - reach), ToBullet(glm::max(from, to) + reach));
}

btTransform PoseAt(Vec3 position, Quat rotation = kNoRotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

/// Advances the shape by as much as the gap is sure to allow, until it touches or has passed.
std::optional<RayHit> SweepAgainst(const PhysicsProxy& proxy, const btConvexShape& shape, Quat rotation, Ray ray,
                                   float distance) {
    constexpr float kTouching = 0.001f;
    constexpr int kMostAdvances = 32;
    Gap gap = proxy.GapTo(shape, PoseAt(ray.origin, rotation));
    // Cores that overlap also come back with width 0, so a sweep never hits what it starts in.
    if (gap.width <= 0) return std::nullopt;
    float travelled = 0;
    for (int i = 0; i < kMostAdvances && gap.width > kTouching; ++i) {
        const float closing = -Dot(ray.direction, gap.normal);
        if (closing <= 0) return std::nullopt;
        // Closing is the share of each metre travelled that narrows the gap. With a gap of 10 and
        // a head-on direction it is 1, so the shape advances 9.9995 and stops half of kTouching
        // short; at 0.5 it may go twice as far.
        travelled += (gap.width - kTouching / 2) / closing;
        if (travelled > distance) return std::nullopt;
        gap = proxy.GapTo(shape, PoseAt(ray.origin + ray.direction * travelled, rotation));
    }
    return RayHit{proxy.collider, gap.point, gap.normal, travelled};
}

}  // namespace

RayHit Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask mask, Triggers triggers) {
    RayHit nearest;
    RaycastAll(origin, direction, distance, {&nearest, 1}, mask, triggers);
    return nearest;
}

int RaycastAll(Vec3 origin, Vec3 direction, float distance, std::span<RayHit> hits, LayerMask mask, Triggers triggers) {
    const Ray ray{origin, Normalized(direction)};
    // An infinite distance times a direction component of 0 would make the box NaN.
    distance = std::min(distance, kFar);
    size_t count = 0;
    for (const PhysicsProxy* proxy :
         PhysicsWorld::Get().Near(SweptBox(origin, origin + ray.direction * distance, 0), mask, triggers)) {
        const std::optional<RayHit> hit = proxy->Raycast(ray, distance);
        if (!hit) continue;
        // Equal distances go behind those already there, which keeps Near's order. With room for
        // two, holding 2 and 5, a hit at 3 takes the second place and the 5 drops out; one at 6
        // finds its place at the end and is skipped.
        const auto place = std::ranges::upper_bound(hits.first(count), hit->distance, {}, &RayHit::distance);
        if (place == hits.end()) continue;
        count = std::min(count + 1, hits.size());
        std::shift_right(place, hits.first(count).end(), 1);
        *place = *hit;
    }
    return static_cast<int>(count);
}

RayHit SphereCast(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask mask, Triggers triggers) {
    return CapsuleCast(origin, origin, radius, direction, distance, mask, triggers);
}

RayHit CapsuleCast(Vec3 first, Vec3 second, float radius, Vec3 direction, float distance, LayerMask mask,
                   Triggers triggers) {
    const float length = Distance(first, second);
    const btCapsuleShape capsule(radius, length);
    // Bullet's capsule stands along its y axis, and its length runs between the centres of its two
    // round ends.
    const Quat rotation = FromToRotation(kUp, second - first);
    const Ray ray{(first + second) / 2.0f, Normalized(direction)};
    distance = std::min(distance, kFar);
    const btDbvtVolume box = SweptBox(ray.origin, ray.origin + ray.direction * distance, radius + length / 2);
    RayHit nearest;
    for (const PhysicsProxy* proxy : PhysicsWorld::Get().Near(box, mask, triggers)) {
        // Each hit shortens the path for the rest, so a later one replaces it only if it is no
        // farther.
        const auto hit = SweepAgainst(*proxy, capsule, rotation, ray, nearest ? nearest.distance : distance);
        if (hit) nearest = *hit;
    }
    return nearest;
}

int OverlapSphere(Vec3 center, float radius, std::span<Collider*> found, LayerMask mask, Triggers triggers) {
    const btSphereShape sphere(radius);
    size_t count = 0;
    for (const PhysicsProxy* proxy : PhysicsWorld::Get().Near(SweptBox(center, center, radius), mask, triggers)) {
        // Touching counts as overlapping. Once the span is full the rest are dropped, in Near's
        // order and not by distance.
        if (count < found.size() && proxy->GapTo(sphere, PoseAt(center)).width <= 0) found[count++] = &proxy->collider;
    }
    return static_cast<int>(count);
}

void SetLayersMeet(int first, int second, bool meet) {
    PhysicsWorld::Get().SetLayersMeet(first, second, meet);
}
bool LayersMeet(int first, int second) {
    return PhysicsWorld::Get().LayersMeet(first, second);
}
void Step() {
    PhysicsWorld::Get().Step();
}

}  // namespace Physics
