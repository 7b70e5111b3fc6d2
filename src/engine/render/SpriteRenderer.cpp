/*
 * Submits one textured quad per sprite, either in its object's plane or turned to the camera, with
 * bounds to match.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawQueue.h"
#include "engine/scene/SceneObject.h"

Bounds SpriteRenderer::WorldBounds() const {
    // Turned to the camera, the quad may lie in any direction, so the longer side counts along all
    // three axes.
    const Vec3 extents = faceCamera ? Vec3(std::max(size.x, size.y) / 2) : Vec3(size / 2.0f, 0);
    return Bounds{kZero, extents}.Transformed(Object().WorldMatrix());
}

void SpriteRenderer::Submit(DrawQueue& queue) const {
    const Viewpoint& view = queue.View();
    if (color.a <= 0 || !(onTop || view.Sees(WorldBounds(), true))) return;
    const Mat4 matrix = Object().DrawMatrix();
    const Vec3 right = faceCamera ? view.right * Length(matrix[0]) : Vec3(matrix[0]);
    const Vec3 up = faceCamera ? view.up * Length(matrix[1]) : Vec3(matrix[1]);
    constexpr float kOrderStep = 0.0001f;  // metres
    // An order of 3 shifts the picture 0.3 mm towards the camera.
    const Vec3 center = Vec3(matrix[3]) - Cross(view.right, view.up) * (kOrderStep * sortingOrder);
    queue.AddQuad({.texture = sprite.texture.get(), .additive = additive, .onTop = onTop}, center, right * (size.x / 2),
                  up * (size.y / 2), color, sprite.uv);
}
