/*
 * Keeps a texture's copy on the graphics card in step with its pixels in memory. Of chooses
 * between making the copy anew, uploading just the stale rectangle, and doing nothing; then it
 * empties that rectangle. The constructor only reserves storage, and Upload fills it strip by
 * strip, followed by the smaller levels if there are any. The source pixels stay as they are:
 * alpha is multiplied in on copies.
 */
#include "engine/render/gl/GpuTexture.h"

#include <array>
#include <bit>
#include <span>

namespace {

// Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255 = 101, for an exact 100.9.
// Must run only once over the same pixels.
void Premultiply(std::span<uint8_t> rgba) {
    for (size_t i = 0; i < rgba.size(); i += 4) {
        for (size_t channel = i; channel < i + 3; ++channel) rgba[channel] = (rgba[channel] * rgba[i + 3] + 127) / 255;
    }
}

/// The next smaller mipmap: each pixel the mean of the two by two that it stands for, where an odd last row or column
/// counts twice. From pixels that are not yet premultiplied, when `premultiply` says so.
Pixels Halved(const Pixels& from, bool premultiply) {
    // The sizes that the API expects of its levels: 5 becomes 2, and 1 stays 1.
    Pixels to{std::max(from.width / 2, 1), std::max(from.height / 2, 1)};
    to.rgba.resize(static_cast<size_t>(to.width) * to.height * 4);
    const auto at = [&](int x, int y) {
        // The clamp matters once a side is down to one pixel: the second row or column is then the
        // first again.
        return &from.rgba[(std::min(y, from.height - 1) * from.width + std::min(x, from.width - 1)) * 4];
    };
    uint8_t* out = to.rgba.data();
    for (int y = 0; y < to.height; ++y) {
        for (int x = 0; x < to.width; ++x) {
            const std::array corners{at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                     at(2 * x + 1, 2 * y + 1)};
            for (int channel = 0; channel < 4; ++channel, ++out) {
                // Starting at 2 rounds the division by four to the nearest.
                int sum = 2;
                for (const uint8_t* corner : corners) {
                    // Weighs colours by their alpha: one opaque red pixel among three transparent
                    // ones gives red 64 and alpha 64, still pure red and not darkened.
                    sum += premultiply && channel < 3 ? (corner[channel] * corner[3] + 127) / 255 : corner[channel];
                }
                *out = static_cast<uint8_t>(sum / 4);
            }
        }
    }
    return to;
}

}  // namespace

const std::shared_ptr<GpuTexture>& GpuTexture::Of(const Texture& texture) {
    std::shared_ptr<GpuTexture>& gpu = texture.gpu;
    // Mipmaps are only for textures that are not updated. Equal flags mean that this has changed
    // since the copy was made, and its storage cannot change its number of levels.
    if (!gpu || gpu->object.Stale() || gpu->mipmapped == texture.updated) {
        gpu = std::make_shared<GpuTexture>(glm::ivec2(texture.Width(), texture.Height()), !texture.updated);
        const bool decoded = !texture.pixels.rgba.empty();
        // Pixels that are not in memory are read for this upload alone and dropped after it.
        const Pixels fromFile = decoded ? Pixels() : texture.Read();
        gpu->Upload(decoded ? texture.pixels : fromFile, {0, 0}, {texture.Width(), texture.Height()});
    } else if (texture.staleTo.x > texture.staleFrom.x && texture.staleTo.y > texture.staleFrom.y) {
        gpu->Upload(texture.pixels, texture.staleFrom, texture.staleTo);
    }
    texture.staleFrom = texture.staleTo = glm::ivec2(0);
    return gpu;
}

GpuTexture::GpuTexture(glm::ivec2 size, bool mipmapped) : mipmapped(mipmapped) {
    Bind();
    // Enough levels to get down to one pixel: 128 needs 8, and 100 needs 7 (100, 50, 25, 12, 6, 3,
    // 1).
    const int levels = mipmapped ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GpuTexture::Upload(const Pixels& pixels, glm::ivec2 from, glm::ivec2 to) const {
    constexpr int kStrip = 32;  // rows at a time, so that a large picture is never held twice
    const int width = to.x - from.x;
    std::vector<uint8_t> strip;
    Bind();
    for (int row = from.y; row < to.y; row += kStrip) {
        const int rows = std::min(kStrip, to.y - row);
        strip.resize(static_cast<size_t>(width) * rows * 4);
        for (int line = 0; line < rows; ++line) {
            // The source is stepped through by its full width, while the strip holds only the
            // part's columns, packed tightly as the upload expects them.
            const auto start = pixels.rgba.begin() + ((row + line) * pixels.width + from.x) * 4;
            std::copy_n(start, width * 4, strip.begin() + line * width * 4);
        }
        Premultiply(strip);
        glTexSubImage2D(GL_TEXTURE_2D, 0, from.x, row, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
    }
    if (mipmapped) UploadSmallerLevels(pixels);
}

// The software renderer's own mipmaps took over 100 ms for a picture of 128 x 128.
void GpuTexture::UploadSmallerLevels(const Pixels& pixels) const {
    // Such a picture has no level 1 to upload into.
    if (pixels.width == 1 && pixels.height == 1) return;
    Pixels level = Halved(pixels, true);
    for (int index = 1;; ++index) {
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.width, level.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        level.rgba.data());
        if (level.width == 1 && level.height == 1) return;
        // The first halving has already multiplied the alpha in; doing so again would darken each
        // further level.
        level = Halved(level, false);
    }
}
