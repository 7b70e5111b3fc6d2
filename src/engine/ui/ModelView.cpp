/*
 * Fits 3D models into an interface rectangle and has the painter draw them there. `Fit` measures
 * the meshes in the holder's own space, then sets the holder's scale and position. `Arrange`
 * repeats it until a mesh has been found, and keeps everything below on the interface's layer.
 */
#include "engine/ui/ModelView.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/paint/UiPainter.h"

namespace {

/// Cameras leave this layer out.
constexpr std::string_view kLayer = "UI";

/// Adds the meshes on and below `object`, which `matrix` places.
void Enclose(const SceneObject& object, const Mat4& matrix, std::optional<Bounds>& bounds) {
    for (const MeshRenderer* renderer : object.GetAll<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->Enabled()) continue;
        const Bounds placed = renderer->mesh->bounds.Transformed(matrix);
        bounds = bounds ? bounds->Joined(placed) : placed;
    }
    for (const SceneObject* child : object.Children()) {
        if (!child->ActiveSelf()) continue;
        // Each child's transform is added on the way down. The holder's own is left out, as `Fit`
        // is about to set it.
        Enclose(*child, matrix * Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale()), bounds);
    }
}

void MoveToLayer(SceneObject& object, int layer) {
    if (object.Layer() != layer) object.SetLayer(layer);
    for (int i = 0; i < object.ChildCount(); ++i) MoveToLayer(object.Child(i), layer);
}

}  // namespace

void ModelView::Fit() {
    std::optional<Bounds> bounds;
    if (holder) Enclose(*holder, Mat4(1), bounds);
    fitted = bounds.has_value();
    if (!fitted) return;

    // Centres the box on the holder's vertical axis and gives it the larger reach both ways: a
    // centre at x 1 with an extent of 2 reaches 3.
    if (turns) {
        const Vec3 reach = glm::abs(bounds->center) + bounds->extents;
        const float radius = std::max(reach.x, reach.z);
        bounds = Bounds{{0, bounds->center.y, 0}, {radius, bounds->extents.y, radius}};
    }
    const Bounds seen = bounds->Transformed(glm::mat4_cast(holder->LocalRotation()));
    const Rect rect = Frame().LocalRect();
    // The lower bound keeps a flat or empty box from dividing by zero. The smaller ratio then
    // wins: a model of 2 by 4 in 200 by 200 is scaled by 50.
    const Vec2 room = rect.Size() / glm::max(Vec2(seen.Size()), 0.001f);
    const float scale = std::min(room.x, room.y);
    holder->SetLocalScale(Vec3(scale));
    holder->SetLocalPosition(Vec3(rect.Center(), 0) - seen.center * scale);
}

void ModelView::Arrange() {
    if (!fitted) Fit();
    // Walks the whole tree at each arranging, so models added later change layer too.
    MoveToLayer(Object(), Layers::Index(kLayer));
}

void ModelView::Draw(UiPainter& painter, const UiState& state) {
    if (painter.Enter(*this, state)) painter.Models(Object(), state.alpha);
}
