/*
 * Gathers flat triangles and draws them in the order in which they came, in as few batches as that
 * allows. A batch ends when the texture or the clip changes, when models are drawn, or when Flush
 * is called at the end of the frame. Models take a detour: they go through the stage's queue into
 * a cutout, which is then blended over the picture.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/Stage.h"
#include "engine/scene/SceneObject.h"

namespace {

void SetScissor(glm::ivec4 box) {
    glScissor(box.x, box.y, box.z, box.w);
}

}  // namespace

void Painter::Triangles(const Texture* texture, std::span<const Vertex> vertices) {
    // Sharing ownership keeps the copy alive until the waiting triangles are drawn, even if the
    // texture gets a new one meanwhile.
    const std::shared_ptr<GpuTexture> gpu = texture ? GpuTexture::Of(*texture) : nullptr;
    if (gpu != waitingTexture) Flush();
    waitingTexture = gpu;
    waiting.insert(waiting.end(), vertices.begin(), vertices.end());
}

void Painter::SetClip(Rect clip) {
    const Vec2 scale = Vec2(stage.Picture().Size()) / kScreenSize;
    // Each edge is rounded by itself, so that clips which share an edge meet exactly: at a scale
    // of 1.25 an edge at 101 becomes pixel 126 for both.
    const glm::ivec2 min(glm::round(glm::clamp(clip.min, Vec2(0), kScreenSize) * scale));
    const glm::ivec2 max(glm::round(glm::clamp(clip.max, Vec2(0), kScreenSize) * scale));
    // A clip turned inside out becomes empty, as a negative size is an error to glScissor.
    const glm::ivec4 box(min, glm::max(max - min, 0));
    if (box == scissor) return;
    // The waiting triangles belong to the old clip.
    Flush();
    scissor = box;
    SetScissor(scissor);
}

void Painter::Models(const SceneObject& root, float alpha) {
    std::vector<MeshRenderer*> renderers = root.GetAllInChildren<MeshRenderer>();
    std::erase_if(renderers, [](const MeshRenderer* renderer) { return !renderer->Running() || !renderer->mesh; });
    if (renderers.empty() || alpha <= 0) return;
    Bounds bounds = renderers.front()->WorldBounds();
    for (const MeshRenderer* renderer : renderers) bounds = bounds.Joined(renderer->WorldBounds());

    // Only the pixels that the models can cover are cleared, resolved and blended.
    const Vec2 scale = Vec2(stage.Picture().Size()) / kScreenSize;
    const Vec2 clipMin(scissor), clipMax = clipMin + Vec2(scissor.z, scissor.w);
    // Rounded outwards, so that pixels covered in part are included, and then cut to the current
    // clip.
    const Vec2 min = glm::max(glm::floor(Vec2(bounds.Min()) * scale), clipMin);
    const Vec2 max = glm::min(glm::ceil(Vec2(bounds.Max()) * scale), clipMax);
    if (min.x >= max.x || min.y >= max.y) return;

    // What is waiting lies beneath the models, and must be drawn before the scissor shrinks.
    Flush();
    SetScissor(glm::ivec4(min, max - min));
    // One unit more at either end keeps flat models from making a range of no depth.
    stage.queue.Begin(
        Viewpoint(glm::orthoLH_NO(0.0f, kScreenSize.x, 0.0f, kScreenSize.y, bounds.Min().z - 1, bounds.Max().z + 1)));
    for (const MeshRenderer* renderer : renderers) renderer->Submit(stage.queue);
    stage.DrawCutout({min / scale, max / scale}, alpha);
    SetScissor(scissor);
}

float Painter::PixelScale() const {
    return stage.Picture().Size().y / kScreenSize.y;
}

void Painter::Flush() {
    if (!waiting.empty()) stage.flat.Draw(waitingTexture.get(), waiting);
    waiting.clear();
}
