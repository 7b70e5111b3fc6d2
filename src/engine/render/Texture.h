#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

class GpuTexture;

/// RGBA, 8 bits a channel, top row first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    /// Tells whether it was written.
    bool SavePng(const std::string& file) const;
};

/// A picture. It is decoded and handed to the graphics card only when it is first drawn.
class Texture {
public:
    /// The picture made from assets/images/`path`.svg, shared by all who ask; null where there is none.
    static std::shared_ptr<Texture> Load(std::string_view path);
    explicit Texture(Pixels pixels);
    /// White, fading from the middle to the rim.
    static const std::shared_ptr<Texture>& SoftDot();

    int Width() const;
    int Height() const;
    /// A copy of the pixels, decoded anew if they come from a file.
    Pixels Read() const;
    /// Replaces the pixels of a part, `x` and `y` from the top left. From then on it has no mipmaps.
    void Update(int x, int y, const Pixels& part);

private:
    friend class GpuTexture;
    Texture(std::string file, int width, int height);

    std::string file;  // empty for one made of pixels
    Pixels pixels;     // of a file, only the size
    bool updated = false;
    // The part that the graphics card has not seen yet, from its top left corner to beyond its bottom right one.
    mutable glm::ivec2 staleFrom{0}, staleTo{0};
    mutable std::shared_ptr<GpuTexture> gpu;
};

/// A part of a texture. Cheap to copy; a default one is empty.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect uv{{0, 0}, {1, 1}};  // from the top left
    Vec2 size{0, 0};          // natural size in interface units
    Vec4 border{0, 0, 0, 0};  // left, bottom, right, top: what a sliced image does not stretch
    std::string name;

    /// Empty where there is no such picture.
    static Sprite Find(std::string_view path);
    /// A missing picture is a `FatalError`.
    static Sprite Load(std::string_view path);
    explicit operator bool() const { return texture != nullptr; }
};
