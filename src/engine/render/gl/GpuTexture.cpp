#include "engine/render/gl/GpuTexture.h"

#include <bit>

const std::shared_ptr<GpuTexture>& GpuTexture::Of(const Texture& texture) {
    std::shared_ptr<GpuTexture>& gpu = texture.gpu;
    if (!gpu || gpu->object.Stale() || gpu->mipmapped == texture.updated) {
        gpu = std::make_shared<GpuTexture>(glm::ivec2(texture.Width(), texture.Height()), !texture.updated);
        gpu->Upload(texture.Read(), 0, texture.Height());
    } else if (texture.staleBottom > texture.staleTop) {
        gpu->Upload(texture.pixels, texture.staleTop, texture.staleBottom);
    }
    texture.staleTop = texture.staleBottom = 0;
    return gpu;
}

GpuTexture::GpuTexture(glm::ivec2 size, bool mipmapped) : mipmapped(mipmapped) {
    Bind();
    const int levels = mipmapped ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GpuTexture::Upload(const Pixels& pixels, int top, int bottom) const {
    const int rowBytes = pixels.width * 4;
    std::vector<uint8_t> rows(pixels.rgba.begin() + top * rowBytes, pixels.rgba.begin() + bottom * rowBytes);
    for (size_t i = 0; i < rows.size(); i += 4) {
        for (size_t channel = i; channel < i + 3; ++channel) rows[channel] = (rows[channel] * rows[i + 3] + 127) / 255;
    }
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, pixels.width, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}
