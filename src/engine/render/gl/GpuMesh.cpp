/*
 * Uploads a mesh on its first use, keeps the copy in the mesh, and makes it anew only once its
 * context has ended; changed vertices are not noticed here.
 */
#include "engine/render/gl/GpuMesh.h"

void GpuMesh::Bind(const Mesh& mesh) {
    if (!mesh.gpu || mesh.gpu->layout.Stale()) mesh.gpu = std::make_shared<GpuMesh>(mesh);
    glBindVertexArray(mesh.gpu->layout);
}

GpuMesh::GpuMesh(const Mesh& mesh) {
    using Vertex = Mesh::Vertex;
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span(mesh.vertices).size_bytes(), mesh.vertices.data(), GL_STATIC_DRAW);
    // This binding is stored in the vertex array, so the layout must still be bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.indices).size_bytes(), mesh.indices.data(), GL_STATIC_DRAW);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, normal));  // and the glow after it
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    // Only the step is set here, one per instance; these attributes are neither enabled nor
    // pointed at a buffer yet.
    for (GLuint i = 0; i < kInstanceAttributes; ++i) glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
}
