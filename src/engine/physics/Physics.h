#pragma once

#include <optional>
#include <span>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Layers.h"

struct RayHit {
    Ref<Collider> collider;
    Vec3 point = kZero;
    Vec3 normal = kZero;
    float distance = 0;

    explicit operator bool() const { return collider.Get() != nullptr; }
};

enum class Triggers { Hit, Ignore };

/// Questions to the 3D world. A cast does not hit what it starts in.
namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};
inline constexpr float kFar = 10000;

RayHit Raycast(Vec3 origin, Vec3 direction, float distance = kFar, LayerMask mask = kAllLayers,
               Triggers triggers = Triggers::Hit);
/// Fills `hits`, nearest first, and tells how many.
int RaycastAll(Vec3 origin, Vec3 direction, float distance, std::span<RayHit> hits, LayerMask mask = kAllLayers,
               Triggers triggers = Triggers::Hit);
RayHit SphereCast(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask mask = kAllLayers,
                  Triggers triggers = Triggers::Hit);
RayHit CapsuleCast(Vec3 first, Vec3 second, float radius, Vec3 direction, float distance, LayerMask mask = kAllLayers,
                   Triggers triggers = Triggers::Hit);
/// Fills `found` and tells how many.
int OverlapSphere(Vec3 center, float radius, std::span<Collider*> found, LayerMask mask = kAllLayers,
                  Triggers triggers = Triggers::Hit);

/// Which layers meet, for solid and trigger contacts alike; at first all do. Set before the first scene.
void SetLayersMeet(int first, int second, bool meet);
bool LayersMeet(int first, int second);

/// For the frame loop: simulates one step, then calls the contact hooks.
void Step();

}  // namespace Physics
