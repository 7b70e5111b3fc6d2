/*
 * Declares static casts that return the physics engine's hit and can draw their path, with the
 * drawing and logging helpers beside them.
 */
#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"

namespace Carrowen::Tools {

/// Casts that can show themselves. They are drawn only in a game launched for development.
class CwDebug {
public:
    // A colour alone shows nothing; drawGizmo must be passed as well.
    static RayHit Raycast3D(Vec3 rayOriginPoint, Vec3 rayDirection, float rayDistance, LayerMask mask,
                            Color color = kWhite, bool drawGizmo = false);
    // The trigger choice comes before drawGizmo, so a caller who wants the drawing must spell it
    // out too.
    static RayHit CapsuleCast(Vec3 capsuleCenter, Vec3 capsuleEnd, float radius, Vec3 direction, float maxDistance,
                              LayerMask mask, Color color = kWhite, Triggers triggers = Triggers::Hit,
                              bool drawGizmo = false);
    static RayHit2D RayCast(Vec2 rayOriginPoint, Vec2 rayDirection, float rayDistance, LayerMask mask,
                            Color color = kWhite, bool drawGizmo = false);
    // The extent is the offset from the origin to the ray's end.
    static void DrawRay(Vec3 origin, Vec3 extent, Color color);
    static void DebugLogTime(std::string_view message);
};

}  // namespace Carrowen::Tools

using Carrowen::Tools::CwDebug;
