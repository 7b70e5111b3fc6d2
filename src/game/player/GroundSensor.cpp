#include "game/player/GroundSensor.h"

#include <array>

#include "engine/physics/Physics.h"
#include "game/core/Names.h"

namespace {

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
    if (!hit) return SenseAround(origin, reach);
    const bool broken = TurnsTooSharply(prevGroundNormal, hit.normal);
    prevGroundNormal = broken ? kZero : hit.normal;
    return broken ? Footing::SteepEdge : Footing::Ground;
}

GroundSensor::Footing GroundSensor::SenseAround(Vec3 origin, float reach) const {
    std::array<Collider*, 10> buffer;
    const auto found = std::span(buffer).first(Physics::OverlapSphere(origin, reach, buffer, GroundLayer()));
    if (found.empty()) return TurnsTooSharply(prevGroundNormal, kUp) ? Footing::SteepEdge : Footing::Air;
    const auto isAbove = [&](const Collider* ground) { return ground->ClosestPoint(origin).y > origin.y; };
    return std::ranges::any_of(found, isAbove) ? Footing::Air : Footing::Ground;
}
