/*
 * Builds a program out of two source files and hands it values. Sources are read, compiled and
 * linked in the constructor, which throws with the first line of the driver's log on failure, so a
 * finished Shader can be used. Use and Set both make their program the current one, so Use has to
 * come last before drawing.
 */
#include "engine/render/gl/Shader.h"

#include "engine/base/Format.h"
#include "engine/base/Resources.h"

namespace {

std::string Source(std::string_view file) {
    constexpr std::string_view kInclude = "#include ";
    const std::string text = Resources::Require("shaders/" + std::string(file));
    if (!text.starts_with(kInclude)) return text;
    const size_t lineEnd = text.find('\n');
    // An included file may include another in turn. "#include a" followed by a line of code
    // becomes all of file a, then the line break and the code. The include line must end in a line
    // break.
    return Source(text.substr(kInclude.size(), lineEnd - kInclude.size())) + text.substr(lineEnd);
}

/// Throws the first line of the log unless the shader or program has that status.
void Check(GLuint object, GLenum status, auto getStatus, auto getLog, std::string_view file) {
    GLint passed = 0;
    getStatus(object, status, &passed);
    if (passed) return;
    // Zeroed, so that the text ends properly even if the driver writes no log.
    std::array<char, 512> log{};
    getLog(object, log.size(), nullptr, log.data());
    const std::string_view text = log.data();
    throw FatalError{Format("The shader {0} is not usable: {1}", file, text.substr(0, text.find('\n')))};
}

void Attach(GLuint program, GLenum type, std::string_view file) {
    // The version must come first in the whole source, so it is put in front here and not in the
    // files.
    const std::string source = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n" + Source(file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marked for deletion while it is attached, so its status and log can still be read
    // below.
    glDeleteShader(shader);  // it goes with the program
    Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, file);
}

}  // namespace

Shader::Shader(std::string_view vertexFile, std::string_view fragmentFile, const char* parameter) {
    Attach(program, GL_VERTEX_SHADER, vertexFile);
    Attach(program, GL_FRAGMENT_SHADER, fragmentFile);
    glLinkProgram(program);
    Check(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, vertexFile);
    // This is -1 if the program does not use the parameter, and setting it then does nothing.
    parameterLocation = glGetUniformLocation(program, parameter);
    const GLuint view = glGetUniformBlockIndex(program, "View");
    if (view != GL_INVALID_INDEX) glUniformBlockBinding(program, view, kViewBinding);
}

void Shader::Use(std::span<const Vec4> values) const {
    glUseProgram(program);
    // Needs at least one value, as the first one's address is taken.
    glUniform4fv(parameterLocation, static_cast<GLsizei>(values.size()), &values[0].x);
}

void Shader::Set(const char* name, Vec4 value) const {
    // Uniforms are set on the current program, and stay with it when another is used.
    glUseProgram(program);
    glUniform4fv(glGetUniformLocation(program, name), 1, &value.x);
}
