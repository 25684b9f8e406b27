#pragma once
// A vertex array over one buffer of floats filled once (a unit quad, a disc's fan, a shadow's
// rings). Both are left bound, for the caller to describe its attributes; the caller deletes them.
// Needs a current GL ES 3 context.

#include <GLES3/gl3.h>

#include <span>

namespace platform::sdl {

inline void makeStaticVertices(std::span<const float> data, GLuint& vertexArray, GLuint& vertexBuffer) {
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STATIC_DRAW);
}

}  // namespace platform::sdl
