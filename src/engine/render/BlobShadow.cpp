/*
 * Lays a soft disc flat on the ground under its object, turned and scaled with it, smaller and
 * fainter the higher the object is. All shadows share one mesh and one material, built on first
 * use, which lets DrawQueue merge them.
 */
#include "engine/render/BlobShadow.h"

#include "engine/render/DrawQueue.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float kLift = 0.035f;    // clears ground that follows the bend in straight pieces
constexpr float kMostSunk = 0.5f;  // metres below the ground at which the object casts no more
constexpr float kFarthest = 50;    // metres from the camera; beyond that it would be a sliver

/// One metre across at half its strength.
MeshPtr BuildBlob() {
    constexpr int kSides = 10;
    constexpr float kCore = 0.4f, kRim = 0.6f;
    MeshBuilder blob;
    blob.Disc(kCore, kWhite, {}, kSides);
    for (int side = 0; side < kSides; ++side) {
        const Vec3 from = AngleAxis(360.0f * (side + 0.5f) / kSides, kUp) * kForward;
        const Vec3 to = AngleAxis(360.0f / kSides, kUp) * from;
        blob.Fade(to * kCore, from * kCore, from * kRim, to * kRim, kWhite, kWhite.WithAlpha(0));
    }
    return blob.Build();
}

}  // namespace

Bounds BlobShadow::WorldBounds() const {
    const Vec3 position = Object().Position();
    const float reach = std::max(size.x, size.y) / 2;
    return {{position.x, groundHeight, position.z}, {reach, 0, reach}};
}

void BlobShadow::Submit(DrawQueue& queue) const {
    static const MeshPtr blob = BuildBlob();
    static const std::array materials{MakeMaterial("Blob Shadow", kWhite, Shading::Unlit, Blending::Alpha)};

    const Mat4 matrix = Object().DrawMatrix();
    const float height = matrix[3].y - groundHeight;
    // At height 3 with a fadeHeight of 12 the strength is 0.75; below the ground it stays 1.
    const float strength = 1 - Clamp01(height / fadeHeight);
    // Falls from 1 at 35 metres to 0 at 50.
    const float nearness = InverseLerp(kFarthest, kFarthest * 0.7f, queue.View().Depth(matrix[3]));
    if (height < -kMostSunk || strength * nearness <= 0) return;

    Vec3 across = Normalized({matrix[0].x, 0, matrix[0].z});
    // An x axis that points straight up or down leaves no direction on the ground, so a fixed one
    // stands in.
    if (across == kZero) across = kRight;
    // Strength 0.75 gives 0.9 of the full width.
    const float spread = Lerp(0.6f, 1, strength);
    // The cross product of x and up is z, so the columns form an upright matrix even when the
    // object is tilted.
    const Mat4 flat(Vec4(across * (size.x * Length(matrix[0]) * spread), 0), Vec4(kUp, 0),
                    Vec4(Cross(across, kUp) * (size.y * Length(matrix[2]) * spread), 0),
                    Vec4(matrix[3].x, groundHeight + kLift, matrix[3].z, 1));
    queue.AddMesh(*blob, materials, flat, color.WithAlpha(color.a * strength * nearness), true);
}
