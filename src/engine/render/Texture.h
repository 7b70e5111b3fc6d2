#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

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

    int Width() const;
    int Height() const;
    /// Replaces the pixels of a part, `x` and `y` from the top left.
    void Update(int x, int y, const Pixels& part);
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
