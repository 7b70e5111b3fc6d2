#pragma once

#include <array>

#include "engine/render/Camera.h"

/// How one picture sees the world: what the shaders and the culling have to agree on.
struct Viewpoint {
    Mat4 viewProjection{1};
    Vec3 eye = kZero, right = kRight, up = kUp, forward = kForward;
    Light light;
    Color fogColor;
    float fogStart = 1e6f, fogEnd = 2e6f;
    float bendOrigin = 0;  // z
    Vec2 bend{0, 0};       // metres of displacement per square metre ahead of the origin
    float dropStart = 0;   // z
    float drop = 0;        // metres per square metre ahead of that

    /// Unbent and without fog.
    explicit Viewpoint(const Mat4& viewProjection);
    explicit Viewpoint(const Camera& camera);

    /// False only when nothing inside the box can show.
    bool Sees(Bounds bounds, bool bends) const;
    float Depth(Vec3 point) const { return Dot(point - eye, forward); }
    /// Where the shaders draw that point of something that bends.
    Vec3 Bent(Vec3 point) const;
    /// Where level ground would meet the sky, as a share of the screen's height.
    float Horizon() const;

private:
    std::array<Vec4, 6> planes;  // facing inwards
};
