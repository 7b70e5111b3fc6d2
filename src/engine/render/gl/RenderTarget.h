#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/render/gl/GpuTexture.h"

/// Something to draw into. Its rows run from the bottom up.
class RenderTarget {
public:
    enum class Depth { Without, With };

    /// With `samples` above zero it is multisampled, and can be copied from but not read as a texture.
    RenderTarget(glm::ivec2 size, Depth depth, int samples = 0);
    /// The whole of the window's own framebuffer.
    explicit RenderTarget(glm::ivec2 windowSize) : size(windowSize) {}

    glm::ivec2 Size() const { return size; }
    const GpuTexture& Picture() const { return *picture; }
    /// What follows is drawn over the whole of it.
    void Bind() const;
    /// Moved by `offset`. The scissor applies.
    void CopyTo(const RenderTarget& destination, glm::ivec2 offset = {0, 0}) const;
    /// Opaque.
    Pixels Read() const;

private:
    GLuint Name() const { return framebuffer ? GLuint{*framebuffer} : 0; }

    glm::ivec2 size;
    std::optional<GlObject> framebuffer, colorBuffer, depthBuffer;
    std::optional<GpuTexture> picture;
};

/// Fills what the scissor leaves of the bound target, and clears any other buffers that are named.
void ClearTarget(Color color, GLbitfield otherBuffers = 0);
