/*
 * Wraps physics casts so that they can draw their path, and logs messages stamped with the time. A
 * cast first calls DrawRay if asked to, then returns the engine's hit unchanged. DrawRay works by
 * adding a short-lived object to the active scene.
 */
#include "game/core/physics/CwDebug.h"

#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/host/Application.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace Carrowen::Tools {
void CwDebug::DrawRay(Vec3 origin, Vec3 extent, Color color) {
    constexpr float kRadius = 0.015f;  // metres
    constexpr float kLife = 0.03f;     // seconds: long enough to be drawn once
    // An extent without a direction gives no line to build, so no object is added.
    if (!Application::Current().dev || Normalized(extent) == kZero) return;
    SceneObject& ray = Scene::Active().Add("Debug Ray", {.position = origin});
    // The object already stands at the origin of the ray, so the limb is built from zero to the
    // extent, not between world points.
    ray.Add<MeshRenderer>(MeshBuilder().Glow(1).Limb(kZero, extent, kRadius, kRadius, color, 3).Build());
    ray.Destroy(kLife);
}

RayHit CwDebug::Raycast3D(Vec3 rayOriginPoint, Vec3 rayDirection, float rayDistance, LayerMask mask, Color color,
                          bool drawGizmo) {
    // The drawn length follows the direction's own length: direction (0, 0, 2) with distance 3
    // draws 6 metres.
    if (drawGizmo) DrawRay(rayOriginPoint, rayDirection * rayDistance, color);
    return Physics::Raycast(rayOriginPoint, rayDirection, rayDistance, mask);
}

RayHit CwDebug::CapsuleCast(Vec3 capsuleCenter, Vec3 capsuleEnd, float radius, Vec3 direction, float maxDistance,
                            LayerMask mask, Color color, Triggers triggers, bool drawGizmo) {
    // Shows the sweep of capsuleCenter alone, not the radius or the other end.
    if (drawGizmo) DrawRay(capsuleCenter, direction * maxDistance, color);
    return Physics::CapsuleCast(capsuleCenter, capsuleEnd, radius, direction, maxDistance, mask, triggers);
}

RayHit2D CwDebug::RayCast(Vec2 rayOriginPoint, Vec2 rayDirection, float rayDistance, LayerMask mask, Color color,
                          bool drawGizmo) {
    if (drawGizmo) DrawRay(Vec3(rayOriginPoint, 0), Vec3(rayDirection * rayDistance, 0), color);
    return Physics2D::Raycast(rayOriginPoint, rayDirection, rayDistance, mask);
}

void CwDebug::DebugLogTime(std::string_view message) {
    Log::Info(Format("{0} {1}", Time::Now(), message));
}

}  // namespace Carrowen::Tools
