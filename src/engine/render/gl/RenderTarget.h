#pragma once

#include <optional>

#include "engine/render/gl/GpuTexture.h"

/// Something to draw into. Its rows run from the bottom up.
class RenderTarget {
public:
    enum class Depth { Without, With };

    /// With `samples` above zero it is multisampled, and can be copied from but not read as a texture.
    RenderTarget(glm::ivec2 size, Depth depth, int samples = 0);

    glm::ivec2 Size() const { return size; }
    const GpuTexture& Picture() const { return *picture; }
    /// What follows is drawn over the whole of it.
    void Bind() const;
    /// Into a framebuffer, moved by `offset`. The scissor applies.
    void CopyTo(GLuint destination, glm::ivec2 offset = {0, 0}) const;
    void CopyTo(const RenderTarget& destination) const { CopyTo(destination.framebuffer); }
    /// Opaque.
    Pixels Read() const;

private:
    glm::ivec2 size;
    GlObject framebuffer{GlObject::Kind::Framebuffer};
    GlObject colorBuffer{GlObject::Kind::Renderbuffer};
    GlObject depthBuffer{GlObject::Kind::Renderbuffer};
    std::optional<GpuTexture> picture;
};
