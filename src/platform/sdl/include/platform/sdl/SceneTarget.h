#pragma once
// Where the 3D pass draws before it reaches the window, and how its edges lose their steps. On a
// graphics card: a picture of the window's size with four samples a pixel, resolved and copied
// into the window. On a software renderer, which pays for every sample and pixel on the CPU: a picture of a
// smaller size, one sample a pixel, stretched into the window blending neighbouring pixels, which
// softens each step into a ramp (docs/art.md has what each way cost). The interface is drawn after
// it, at the window's own resolution, in a window that has no depth of its own. Needs a current
// GL ES 3 context.

#include <GLES3/gl3.h>

#include <string_view>

#include "engine/Math.h"
#include "platform/sdl/Viewport.h"

namespace platform::sdl {

// Whether `renderer` (GL_RENDERER) names a renderer that shades on the CPU.
bool isSoftwareRenderer(std::string_view renderer);
// The share of the window's width and height the 3D pass draws at on such a renderer.
inline constexpr float kSoftwarePictureScale = 0.5f;

class SceneTarget {
 public:
  // `software`: one sample a pixel.
  explicit SceneTarget(bool software);
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  // Binds a picture of `scale` times `viewport`'s size (made anew when that changes), cleared to
  // `sky`. Returns the viewport to draw the 3D pass into; its height is the picture's.
  Viewport begin(const Viewport& viewport, float scale, engine::Color sky);
  // Resolves or stretches the picture into `viewport` of the window's framebuffer (`drawableHeight`
  // high), which is bound again.
  void present(const Viewport& viewport, int drawableHeight);

 private:
  void release();
  void make(int width, int height, GLsizei samples);

  GLsizei wantedSamples_ = 0;
  int width_ = 0, height_ = 0;
  GLsizei samples_ = 0;  // of the picture made
  GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
  // With samples: one a pixel, of the same format. Samples resolve only into their own format,
  // which the window's may not be (a browser's canvas); a plain copy converts.
  GLuint resolved_ = 0, resolvedColour_ = 0;
};

}  // namespace platform::sdl
