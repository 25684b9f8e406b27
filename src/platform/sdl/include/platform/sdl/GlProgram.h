#pragma once
// A linked vertex + fragment shader pair. Compile and link faults throw std::runtime_error
// starting "GL: " with the driver's log, at set-up time.

#include <GLES3/gl3.h>

namespace platform::sdl {

class GlProgram {
 public:
  GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void use() const { glUseProgram(program_); }
  GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }
  // Reads the uniform block `name` from the buffer range bound at `binding`.
  void bindBlock(const char* name, GLuint binding) const {
    glUniformBlockBinding(program_, glGetUniformBlockIndex(program_, name), binding);
  }

 private:
  GLuint program_ = 0;
};

}  // namespace platform::sdl
