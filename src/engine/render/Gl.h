#pragma once

// For the renderers' source files only: no header outside engine/render may include this one.
#include <GLES3/gl3.h>

#include <string_view>

#include "engine/assets/Sprite.h"

/// Objects made here live as long as the context does.
namespace tarnvale::Gl {

/// Both sources get the version line and default precisions. Throws with the compiler's message.
GLuint BuildProgram(std::string_view vertexSource, std::string_view fragmentSource);
/// A linearly filtered, clamped texture, left bound. An empty pixel list leaves its content undefined.
GLuint CreateTexture(const Bitmap& bitmap);
void Premultiply(Bitmap& bitmap);
/// Enables a vertex attribute in the bound buffer. Bytes are read as fractions.
void Attribute(GLuint index, GLint count, GLenum type, size_t stride, size_t offset);

/// Every draw call of a frame adds one.
int& DrawCalls();

}  // namespace tarnvale::Gl
