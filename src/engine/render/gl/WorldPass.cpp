/*
 * Turns a queue's batches into OpenGL calls. Draw arranges the queue, uploads the view, the
 * instances and the loose vertices once, then walks the batches in a single pass: opaque meshes,
 * the caller's backdrop, and the blended batches. Batches refer to the uploaded arrays by first
 * and count. The material in use is remembered between mesh batches to skip repeated setup, so
 * code that changes the shader or culling in between has to reset it.
 */
#include "engine/render/gl/WorldPass.h"

#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/GpuTexture.h"

namespace {

Vec4 Pack(Color color, float last) {
    return {color.r, color.g, color.b, last};
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

/// The uniform block of world.glsl.
struct ViewBlock {
    // Holds just a matrix and four-float vectors, so the C++ layout has no padding that the shader
    // would have to match.
    Mat4 viewProjection;
    Vec4 bend, drop, fog, forward, toSun, sun, shade;
};

/// The array `material` of mesh.vert.
std::array<Vec4, 10> MaterialValues(const Material& material, const Viewpoint& view) {
    static const PropertyId right("_RightColor"), top("_TopColor"), front("_FrontColor"), rim("_RimColor"),
        rimPower("_RimPower"), ambient("_AmbientColor"), ambientPower("_AmbientPower"), fog("_FogColor"),
        ratio("_Ratio"), fogStart("_FogYStartPos"), fogHeight("_FogYOffset"), pictureWidth("_PictureWidth"),
        pictureLength("_PictureLength"), pictureOffset("_PictureOffset");
    const Color tint = material.Tint();
    const float height = material.GetFloat(fogHeight);
    // Taken as slope and offset over height, this is 1 at the start of the fog and 0 at its top:
    // start 2 and height 4 give (-0.25, 1.5), so 1 at y = 2 and 0 at y = 6. Without a positive
    // height both are 0, which also avoids dividing by zero.
    const Vec2 groundFog = height > 0 ? Vec2(-1, height + material.GetFloat(fogStart)) / height : Vec2(0);
    // The place in this list is the index in the shader's array, so entries can only move together
    // with the shader. Booleans arrive as 0 or 1.
    return {Pack(tint, tint.a),
            Pack(material.GetColor(right), 0),
            Pack(material.GetColor(top), 0),
            Pack(material.GetColor(front), 0),
            Pack(material.GetColor(rim), Clamp01(material.GetFloat(rimPower))),
            Pack(material.GetColor(ambient), Clamp01(material.GetFloat(ambientPower))),
            Pack(material.GetColor(fog, view.fogColor), material.fogged),
            Vec4(material.GetFloat(ratio), groundFog, 0),
            Vec4(material.bends, material.shading != Shading::Lit, material.blending == Blending::Opaque,
                 material.blending != Blending::Additive),
            Vec4(1 / material.GetFloat(pictureWidth, 1), -1 / material.GetFloat(pictureLength, 1),
                 material.GetFloat(pictureOffset), 0)};
}

}  // namespace

WorldPass::WorldPass(Graphics::Stats& stats, int trianglesAPortion)
    : stats(stats), trianglesAPortion(trianglesAPortion) {
    using Vertex = DrawQueue::Vertex;
    // The vertex array keeps these settings, so DrawLoose needs to bind only the layout. Later
    // uploads refill the same buffer object, which leaves them valid.
    glBindVertexArray(looseLayout);
    glBindBuffer(GL_ARRAY_BUFFER, looseBuffer);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
}

void WorldPass::Draw(DrawQueue& queue, const std::function<void()>& backdrop) {
    const auto batches = queue.Arrange();
    Upload(queue);

    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    // GL state and material values may have changed since the last Draw, so the first batch must
    // set up its material even if the pointer is the same.
    materialInUse = nullptr;
    auto batch = batches.begin();
    int unsent = 0;
    // Relies on the opaque batches coming first. The iterator is kept, and the blended loop goes
    // on from where this one ends.
    for (; batch != batches.end() && batch->Opaque(); ++batch) {
        DrawMeshes(*batch, queue.View());
        unsent += batch->indexCount / 3 * batch->count;
        // Batches are not split: with a limit of 1000 and batches of 600 triangles, the flush
        // comes after every second batch, at 1200.
        if (trianglesAPortion > 0 && unsent >= trianglesAPortion) {
            glFlush();
            unsent = 0;
        }
    }
    if (trianglesAPortion > 0) glFlush();

    // From here on depth is tested but not written, so blended batches are hidden by opaque ones
    // but not by each other, and their order decides what covers what.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    backdrop();

    glEnable(GL_BLEND);
    // The backdrop is the caller's code and may have bound another shader or texture.
    materialInUse = nullptr;
    for (; batch != batches.end(); ++batch) {
        Switch(GL_DEPTH_TEST, !batch->style.onTop);
        batch->mesh ? DrawMeshes(*batch, queue.View()) : DrawLoose(*batch);
    }
    // Clearing the depth buffer obeys this mask too, so leaving it off would make a later depth
    // clear do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

void WorldPass::Upload(const DrawQueue& queue) {
    const Viewpoint& view = queue.View();
    // The second fog value is the inverse of the fog's length: 20 to 70 gives 1 / 50 = 0.02. The
    // minimum length of 0.01 keeps it at 100 or less when the end is not beyond the start.
    const ViewBlock block{.viewProjection = view.viewProjection,
                          .bend = {view.bend, view.bendOrigin, 0},
                          .drop = {0, view.drop, view.dropStart, 0},
                          .fog = {view.fogStart, 1 / std::max(view.fogEnd - view.fogStart, 0.01f), 0, 0},
                          .forward = {view.forward, 0},
                          .toSun = {Normalized(view.light.toSun), 0},
                          .sun = Pack(view.light.sun, 0),
                          .shade = Pack(view.light.shade, 0)};
    // This also binds the buffer to the general uniform target, which the next call fills.
    glBindBufferBase(GL_UNIFORM_BUFFER, Shader::kViewBinding, viewBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(block), &block, GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, queue.Instances().size_bytes(), queue.Instances().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, looseBuffer);
    glBufferData(GL_ARRAY_BUFFER, queue.Vertices().size_bytes(), queue.Vertices().data(), GL_STREAM_DRAW);
}

void WorldPass::DrawMeshes(const DrawQueue::Batch& batch, const Viewpoint& view) {
    if (batch.material != materialInUse) {
        materialInUse = batch.material;
        static const PropertyId pictureId("_Picture"), offsetId("_PictureOffset");
        const auto picture = batch.material->GetTexture(pictureId);
        if (picture) GpuTexture::Of(*picture)->Bind();
        // Acts on the texture just bound, and the setting stays with that texture afterwards.
        if (picture && batch.material->Has(offsetId)) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        (picture ? picturedMeshShader : meshShader).Use(MaterialValues(*batch.material, view));
        Switch(GL_CULL_FACE, !batch.material->doubleSided);
    }
    // Mirroring reverses the winding of the triangles, so the front face has to flip or culling
    // would remove the wrong side.
    glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
    GpuMesh::Bind(*batch.mesh);

    constexpr int kStride = sizeof(DrawQueue::Instance);
    static_assert(kStride == GpuMesh::kInstanceAttributes * sizeof(Vec4));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint i = 0; i < GpuMesh::kInstanceAttributes; ++i) {
        // The draw call takes no first instance, so the attributes themselves start at the
        // batch's: for first = 5, attribute 1 begins at 5 * kStride + 16 bytes.
        SetAttribute(GpuMesh::kFirstInstanceAttribute + i, 4, GL_FLOAT, kStride,
                     batch.first * kStride + i * sizeof(Vec4));
    }
    // The offset is in bytes: index 300 lies at 1200.
    glDrawElementsInstanced(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)), batch.count);
    stats.Count(batch.indexCount / 3 * batch.count);
}

void WorldPass::DrawLoose(const DrawQueue::Batch& batch) {
    const DrawQueue::Style& style = batch.style;
    if (style.texture) GpuTexture::Of(*style.texture)->Bind();
    (style.texture ? texturedShader : plainShader).Use(Vec4(!style.onTop, !style.additive, 0, 0));
    // The shader and culling no longer fit the last mesh material, so the next mesh batch must set
    // up again.
    materialInUse = nullptr;
    glDisable(GL_CULL_FACE);
    glBindVertexArray(looseLayout);
    // For loose batches first and count are vertices, not instances, hence three to a triangle
    // below.
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    stats.Count(batch.count / 3);
}
