/*
 * Helpers that the renderers share for building programs, making textures, describing vertex data
 * and counting draw calls. They work on the current context and leave their bindings in place,
 * which callers build on.
 */
#include "engine/render/Gl.h"

#include <stdexcept>
#include <string>

#include "engine/base/Format.h"

namespace tarnvale {

namespace {

constexpr GLsizei kMessageSize = 2048;

void AttachShader(GLuint program, GLenum kind, std::string_view body) {
    // GLSL wants the version line before everything else, so callers' own defines must come in the
    // body, after it.
    const std::string source = Format("#version 300 es\nprecision highp float;\nprecision highp int;\n{0}", body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char message[kMessageSize] = "";
    glGetShaderInfoLog(shader, kMessageSize, nullptr, message);
    if (!compiled) throw std::runtime_error(Format("shader does not compile: {0}", message));
    glAttachShader(program, shader);
    // This only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

GLuint Gl::BuildProgram(std::string_view vertexSource, std::string_view fragmentSource) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, vertexSource);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    char message[kMessageSize] = "";
    glGetProgramInfoLog(program, kMessageSize, nullptr, message);
    if (!linked) throw std::runtime_error(Format("shader does not link: {0}", message));
    return program;
}

GLuint Gl::CreateTexture(const Bitmap& bitmap) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.empty() ? nullptr : bitmap.pixels.data());
    // GL's default filter expects mipmaps, and without them the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void Gl::Premultiply(Bitmap& bitmap) {
    for (uint8_t *pixel = bitmap.pixels.data(), *end = pixel + bitmap.pixels.size(); pixel != end; pixel += 4) {
        // Adding 127 rounds to the nearest value: 3 at alpha 128 is 384 / 255, which gives 2 where
        // plain division gives 1. The pixel list must hold whole groups of four bytes.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
}

void Gl::Attribute(GLuint index, GLint count, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(index);
    // Every type but float is normalized, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<void*>(offset));
}

// Returned by reference so that callers can both raise and reset it.
int& Gl::DrawCalls() {
    static int count = 0;
    return count;
}

}  // namespace tarnvale
