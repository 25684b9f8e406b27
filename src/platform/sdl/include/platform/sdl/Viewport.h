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

// A window's size in its own coordinates (what mouse events use) and in drawable pixels (what GL
// draws; larger on high-density screens).
struct WindowMetrics {
  int windowWidth = 1, windowHeight = 1;
  int drawableWidth = 1, drawableHeight = 1;

  Viewport picture() const { return letterbox(drawableWidth, drawableHeight); }
  // A mouse position in window coordinates, in drawable pixels.
  std::pair<float, float> toDrawable(float windowX, float windowY) const;
  // A finger's place, given by SDL as a fraction of the window, in drawable pixels.
  std::pair<float, float> fingerToDrawable(float fractionX, float fractionY) const;
};

}  // namespace platform::sdl
