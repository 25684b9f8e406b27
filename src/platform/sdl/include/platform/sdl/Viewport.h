#pragma once
// The part of the window the game draws into: all of it. Its reference frame follows its shape
// (engine/ui/Screen.h): 1920x1080 at 16:9, 1080 across and taller on an upright screen. Pointer
// positions map through it into that frame's reference pixels.

#include <utility>

#include "engine/ui/Screen.h"

namespace platform::sdl {

struct Viewport {
  int x = 0, y = 0, width = 1, height = 1;  // window pixels, top-left origin

  engine::ScreenShape shape() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  float scale() const;  // window pixels per reference pixel
  bool contains(float windowX, float windowY) const;
  // Clamped to the picture's edges: a pointer let go past an edge still lets go at the edge.
  std::pair<float, float> toReference(float windowX, float windowY) const;
};

Viewport wholePicture(int windowWidth, int windowHeight);

// A window's size in its own coordinates (what mouse events use) and in drawable pixels (what GL
// draws; larger on high-density screens).
struct WindowMetrics {
  int windowWidth = 1, windowHeight = 1;
  int drawableWidth = 1, drawableHeight = 1;

  Viewport picture() const { return wholePicture(drawableWidth, drawableHeight); }
  // A mouse position in window coordinates, in drawable pixels.
  std::pair<float, float> toDrawable(float windowX, float windowY) const;
  // A finger's place, given by SDL as a fraction of the window, in drawable pixels.
  std::pair<float, float> fingerToDrawable(float fractionX, float fractionY) const;
};

}  // namespace platform::sdl
