#pragma once

#include <GLES3/gl3.h>

/// Owns one object of the graphics API. Meshes and textures may outlive the context that they were drawn in: their
/// objects then go stale, and are neither used nor deleted.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    explicit GlObject(Kind kind);
    GlObject(const GlObject&) = delete;
    ~GlObject();

    operator GLuint() const { return name; }
    bool Stale() const { return context != currentContext; }
    /// Makes every present object stale.
    static void EndContext() { ++currentContext; }

private:
    static inline int currentContext = 0;
    Kind kind;
    GLuint name = 0;
    int context = currentContext;
};

/// Points a vertex attribute into the bound buffer. Small integers are read as fractions.
void SetAttribute(GLuint location, int count, GLenum type, int stride, long offset);
