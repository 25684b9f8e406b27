#pragma once
// The contact shadows: each a rounded rectangle on the ground, dark at its core and fading to
// nothing at its rim, the fade carried by the vertices so the pixels only blend a colour. Drawn
// after the solid shapes, tested against their depth but not writing it, all in one instanced
// call. Needs a current GL ES 3 context.

#include <GLES3/gl3.h>

#include <span>
#include <vector>

#include "platform/sdl/DrawList.h"
#include "platform/sdl/GlProgram.h"
#include "platform/sdl/Mat4.h"

namespace platform::sdl {

class ShadowPass {
 public:
  ShadowPass();
  ~ShadowPass();
  ShadowPass(const ShadowPass&) = delete;
  ShadowPass& operator=(const ShadowPass&) = delete;

  // With the 3D pass's depth test on; leaves blending off and depth writes on.
  void draw(std::span<const ShadowDraw> shadows, const Mat4& viewProjection);

 private:
  GlProgram program_;
  GLint viewProjection_;
  GLuint vertexArray_ = 0, vertexBuffer_ = 0, instanceBuffer_ = 0;
  GLsizei vertexCount_ = 0;
  std::vector<float> instances_;  // kept between frames: no allocation once warm
};

}  // namespace platform::sdl
