/*
 * Fits the reference canvas into a window, centered with bars, and maps points between coordinate
 * spaces. letterbox() builds the Viewport, whose toReference() undoes its offset and scale.
 * WindowMetrics turns window points and finger fractions into drawable pixels.
 */
#include "platform/sdl/Viewport.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Widget.h"

namespace platform::sdl {

using engine::Canvas;

// Width alone is enough, as letterbox() keeps the canvas's aspect up to rounding.
float Viewport::scale() const { return static_cast<float>(width) / Canvas::kReferenceWidth; }

bool Viewport::contains(float windowX, float windowY) const {
  return windowX >= static_cast<float>(x) && windowY >= static_cast<float>(y) &&
         windowX <= static_cast<float>(x + width) && windowY <= static_cast<float>(y + height);
}

std::pair<float, float> Viewport::toReference(float windowX, float windowY) const {
  const float rx = (windowX - static_cast<float>(x)) / scale();
  const float ry = (windowY - static_cast<float>(y)) / scale();
  // A point on the bars lands on the nearest canvas edge; contains() tells whether it was inside.
  return {std::clamp(rx, 0.0f, Canvas::kReferenceWidth), std::clamp(ry, 0.0f, Canvas::kReferenceHeight)};
}

Viewport letterbox(int windowWidth, int windowHeight) {
  const int w = std::max(windowWidth, 1);
  const int h = std::max(windowHeight, 1);
  const float aspect = Canvas::kReferenceWidth / Canvas::kReferenceHeight;
  int width = w;
  int height = static_cast<int>(std::lround(static_cast<float>(w) / aspect));
  // For a 2:1 canvas, a 1600x1000 window gives 1600x800 at y 100, while 1600x600 would need 800
  // rows, so it becomes 1200x600 at x 200.
  if (height > h) {
    height = h;
    width = static_cast<int>(std::lround(static_cast<float>(h) * aspect));
  }
  // At least one pixel, so scale() is never zero when toReference() divides by it.
  return {(w - width) / 2, (h - height) / 2, std::max(width, 1), std::max(height, 1)};
}

std::pair<float, float> WindowMetrics::toDrawable(float windowX, float windowY) const {
  if (windowWidth <= 0 || windowHeight <= 0) return {windowX, windowY};
  return {windowX * static_cast<float>(drawableWidth) / static_cast<float>(windowWidth),
          windowY * static_cast<float>(drawableHeight) / static_cast<float>(windowHeight)};
}

std::pair<float, float> WindowMetrics::fingerToDrawable(float fractionX, float fractionY) const {
  return {fractionX * static_cast<float>(drawableWidth), fractionY * static_cast<float>(drawableHeight)};
}

}  // namespace platform::sdl
