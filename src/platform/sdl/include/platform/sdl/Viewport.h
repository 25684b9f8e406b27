#pragma once
// The part of the window the game draws into: the largest 16:9 rectangle, centred, with bars on
// the sides that are too long. Pointer positions map through it into canvas reference pixels.

#include <utility>

namespace platform::sdl {

struct Viewport {
  int x = 0, y = 0, width = 1, height = 1;  // window pixels, top-left origin

  float scale() const;  // window pixels per reference pixel
  bool contains(float windowX, float windowY) const;
  // Clamped to the picture's edges: a pointer let go over a bar still lets go at the edge.
  std::pair<float, float> toReference(float windowX, float windowY) const;
};

Viewport letterbox(int windowWidth, int windowHeight);

}  // namespace platform::sdl
