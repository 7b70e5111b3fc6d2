#include "game/player/GroundSensor.h"

#include <array>

#include "engine/physics/Physics.h"
#include "game/core/Names.h"

namespace {

// A flipping hero points his board at the walls of a pit too, and must not land on them.
constexpr float kSheer = 0.1f;    // the least y of a normal of ground
constexpr float kBeside = 0.01f;  // metres: what is no lower than this is beside him, not below

LayerMask GroundLayer() {
    static const LayerMask mask = Layers::Mask(LayerNames::kGround);
    return mask;
}

}  // namespace

LayerMask GroundSensor::Obstacles() {
    static const LayerMask mask = ~Layers::Mask(LayerNames::kPlayer, LayerNames::kOnlyGround);
    return mask;
}

GroundSensor::Footing GroundSensor::Sense(Vec3 origin, Vec3 down, float reach) {
    const RayHit hit = Physics::Raycast(origin, down, reach, GroundLayer());
    if (!hit || hit.normal.y < kSheer) return SenseAround(origin, reach);
    const bool broken = TurnsTooSharply(prevGroundNormal, hit.normal);
    prevGroundNormal = broken ? kZero : hit.normal;
    return broken ? Footing::SteepEdge : Footing::Ground;
}

GroundSensor::Footing GroundSensor::SenseAround(Vec3 origin, float reach) const {
    std::array<Collider*, 10> buffer;
    const auto found = std::span(buffer).first(Physics::OverlapSphere(origin, reach, buffer, GroundLayer()));
    if (found.empty()) return TurnsTooSharply(prevGroundNormal, kUp) ? Footing::SteepEdge : Footing::Air;
    const auto isWall = [&](const Collider* ground) { return ground->ClosestPoint(origin).y > origin.y - kBeside; };
    return std::ranges::any_of(found, isWall) ? Footing::Air : Footing::Ground;
}
