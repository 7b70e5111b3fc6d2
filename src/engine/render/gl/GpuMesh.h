#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlObject.h"

/// A mesh's copy on the graphics card. The mesh owns it.
class GpuMesh {
public:
    /// The attributes from this one on are left for the instances.
    static constexpr GLuint kFirstInstanceAttribute = 3;
    static constexpr GLuint kInstanceAttributes = 4;

    /// Uploads the mesh if need be.
    static void Bind(const Mesh& mesh);
    explicit GpuMesh(const Mesh& mesh);

private:
    GlObject layout{GlObject::Kind::VertexArray};
    GlObject vertices{GlObject::Kind::Buffer};
    GlObject indices{GlObject::Kind::Buffer};
};
