/*
 * Makes and deletes the API's objects, with one owner for every kind, and describes vertex
 * attributes. A kind needs its case in both switches, and a context has to be current when an
 * object is made.
 */
#include "engine/render/gl/GlObject.h"

GlObject::GlObject(Kind kind) : kind(kind) {
    // clang-format off
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
    // clang-format on
}

GlObject::~GlObject() {
    // A newer context may have given the same number to another object, which deleting it here
    // would destroy.
    if (Stale()) return;
    // clang-format off
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
    // clang-format on
}

void SetAttribute(GLuint location, int count, GLenum type, int stride, long offset) {
    glEnableVertexAttribArray(location);
    // Anything but floats is normalised: an unsigned byte of 255 reads as 1. The offset counts
    // from the start of the buffer bound at this moment.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}
