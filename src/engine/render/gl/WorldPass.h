#pragma once

#include "engine/render/DrawQueue.h"
#include "engine/render/gl/Shader.h"

/// Draws a queue into the bound target.
class WorldPass {
public:
    /// With `trianglesAPortion`, the opaque batches go to the drawing threads in portions of about as many
    /// triangles, and the drawing threads fill in one while the next is still being sorted into tiles: that shortens
    /// a frame whose tiles take long to fill, as with multisampling, but every portion costs processor time of its own.
    WorldPass(Graphics::Stats& stats, int trianglesAPortion);

    /// `backdrop` fills in what the opaque batches leave free, before the blended ones go over both.
    /// Leaves blending on, and the depth test and face culling off.
    void Draw(DrawQueue& queue, const std::function<void()>& backdrop);

private:
    void Upload(const DrawQueue& queue);
    void DrawMeshes(const DrawQueue::Batch& batch, const Viewpoint& view);
    void DrawLoose(const DrawQueue::Batch& batch);

    Graphics::Stats& stats;
    int trianglesAPortion;
    Shader meshShader{"mesh.vert", "plain.frag", "material"};
    Shader picturedMeshShader{"mesh.vert", "textured.frag", "material"};
    Shader plainShader{"loose.vert", "plain.frag", "style"};
    Shader texturedShader{"loose.vert", "textured.frag", "style"};
    GlObject viewBuffer{GlObject::Kind::Buffer};
    GlObject instanceBuffer{GlObject::Kind::Buffer};
    GlObject looseBuffer{GlObject::Kind::Buffer};
    GlObject looseLayout{GlObject::Kind::VertexArray};
    const Material* materialInUse = nullptr;
};
