/*
 * Makes framebuffers, copies between them and reads them back. The window's has the name 0 and
 * owns nothing; a multisampled one draws into a renderbuffer, and any other into a texture.
 * Making, copying and reading all change what is bound, so Bind has to come before the next
 * drawing.
 */
#include "engine/render/gl/RenderTarget.h"

#include "engine/base/Resources.h"

RenderTarget::RenderTarget(glm::ivec2 size, Depth depth, int samples) : size(size) {
    const auto attach = [&](std::optional<GlObject>& owner, GLenum format, GLenum attachment) {
        const GLuint buffer = owner.emplace(GlObject::Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Zero samples give ordinary storage, so a depth buffer is made the same way for both
        // sorts of target.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.emplace(GlObject::Kind::Framebuffer));
    if (samples > 0) {
        attach(colorBuffer, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.emplace(size, false).Name(),
                               0);
    }
    if (depth == Depth::With) attach(depthBuffer, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw FatalError{"The graphics driver cannot draw a picture of this size"};
    }
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Name());
    // The viewport is not part of a framebuffer, and would keep the size of the last target.
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::CopyTo(const RenderTarget& destination, glm::ivec2 offset) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination.Name());
    // Out of a multisampled target the API copies only between identical rectangles, so the offset
    // must be zero there.
    glBlitFramebuffer(0, 0, size.x, size.y, offset.x, offset.y, offset.x + size.x, offset.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Pixels RenderTarget::Read() const {
    Pixels pixels{size.x, size.y, std::vector<uint8_t>(size.x * size.y * 4)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Name());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    const auto row = [&](int y) { return pixels.rgba.begin() + y * size.x * 4; };
    // The API delivers the bottom row first. Of five rows, 0 and 4 change places, then 1 and 3,
    // and the middle one stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    for (size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4) pixels.rgba[alpha] = 255;
    return pixels;
}

void ClearTarget(Color color, GLbitfield otherBuffers) {
    glClearColor(color.r, color.g, color.b, color.a);
    // Depth is cleared only while writing to it is enabled.
    glClear(GL_COLOR_BUFFER_BIT | otherBuffers);
}
