#pragma once

#include <span>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/render/gl/GlObject.h"

/// A program made of two files in assets/shaders. A file may start with the line `#include name`.
class Shader {
public:
    /// Where the uniform block "View" is read from.
    static constexpr GLuint kViewBinding = 0;

    /// `parameter` names the vec4, or the array of them, that `Use` fills.
    Shader(std::string_view vertexFile, std::string_view fragmentFile, const char* parameter);

    void Use(std::span<const Vec4> values) const;
    void Use(Vec4 value) const { Use({&value, 1}); }
    /// Sets another vec4, which keeps its value.
    void Set(const char* name, Vec4 value) const;

private:
    GlObject program{GlObject::Kind::Program};
    GLint parameterLocation;
};
