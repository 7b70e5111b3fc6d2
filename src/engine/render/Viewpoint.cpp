/*
 * Gathers what drawing needs to know of a camera, and tests boxes against its view. The world is
 * drawn displaced with growing z, by a bend and by a drop towards the horizon; Bent applies this
 * to a point, and Sees to the two ends of a box, so both must use the same formula.
 */
#include "engine/render/Viewpoint.h"

#include "engine/scene/SceneObject.h"

namespace {

constexpr float kBendScale = 5e-5f;  // an amount of 40 displaces by 20 m at 100 m
constexpr float kDropShare = 1 / 3.0f;

float SquareAhead(float z, float start) {
    const float ahead = std::max(z - start, 0.0f);
    return ahead * ahead;
}

}  // namespace

Viewpoint::Viewpoint(const Mat4& viewProjection) : viewProjection(viewProjection) {
    // A point is in view where each clip coordinate lies between -w and w. Adding and subtracting
    // the rows gives planes that are positive inside; they stay unnormalized, as only the sign is
    // used.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes[axis * 2] = rows[3] + rows[axis];
        planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

Viewpoint::Viewpoint(const Camera& camera) : Viewpoint(camera.ViewProjection()) {
    const Mat4 matrix = camera.Object().DrawMatrix();
    right = Normalized(matrix[0]);
    up = Normalized(matrix[1]);
    forward = Normalized(matrix[2]);
    eye = matrix[3];
    light = camera.light;
    fogColor = camera.sky ? camera.sky->GetColor("_FogColor", camera.fogColor) : camera.fogColor;
    fogStart = camera.fogStart;
    fogEnd = camera.fogEnd;
    bendOrigin = ShaderGlobals::GetVector("_BendOrigin").z;
    bend = Vec2(ShaderGlobals::GetVector("_BendAmount")) * kBendScale;
    dropStart = eye.z + fogEnd * (1 - kDropShare);
    // Scaled so that the drop equals horizonDrop where the fog ends. With the eye at 0, fogEnd 90
    // and horizonDrop 6 it starts at 60, reaching 1.5 at 75 and 6 at 90.
    drop = camera.horizonDrop / SquareAhead(eye.z + fogEnd, dropStart);
}

bool Viewpoint::Sees(Bounds bounds, bool bends) const {
    if (bends) {
        const float nearZ = bounds.Min().z, farZ = bounds.Max().z;
        if (drop > 0 && nearZ > eye.z + fogEnd) return false;
        // The bend and the drop each grow steadily with z, so the two ends bound each of them.
        const Vec3 nearBend(bend * SquareAhead(nearZ, bendOrigin), 0), farBend(bend * SquareAhead(farZ, bendOrigin), 0);
        // The drop only lowers, so the far end sets the bottom and the near end the top.
        bounds = Bounds::Between(
            bounds.Min() + glm::min(nearBend, farBend) + kDown * (drop * SquareAhead(farZ, dropStart)),
            bounds.Max() + glm::max(nearBend, farBend) + kDown * (drop * SquareAhead(nearZ, dropStart)));
    }
    return std::ranges::all_of(planes, [&](Vec4 plane) {
        // Tests the corner farthest along the plane's normal, so a box is rejected only when it
        // lies wholly behind one plane.
        return Dot(plane, bounds.center) + plane.w + Dot(glm::abs(Vec3(plane)), bounds.extents) >= 0;
    });
}

Vec3 Viewpoint::Bent(Vec3 point) const {
    return point + Vec3(bend * SquareAhead(point.z, bendOrigin), 0) + kDown * (drop * SquareAhead(point.z, dropStart));
}

float Viewpoint::Horizon() const {
    // A w of 0 makes this a level direction, not a point, so the eye's position has no effect.
    // Looking straight up or down it shrinks to nothing, and the middle, 0.5, is returned.
    const Vec4 ahead = viewProjection * Vec4(forward.x, 0, forward.z, 0);
    return ahead.w > 0 ? std::clamp(ahead.y / ahead.w / 2 + 0.5f, -1.0f, 1.0f) : 0.5f;
}
