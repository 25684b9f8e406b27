#include "platform/sdl/Viewport.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

float Viewport::scale() const { return static_cast<float>(width) / shape().referenceWidth(); }

bool Viewport::contains(float windowX, float windowY) const {
  return windowX >= static_cast<float>(x) && windowY >= static_cast<float>(y) &&
         windowX <= static_cast<float>(x + width) && windowY <= static_cast<float>(y + height);
}

std::pair<float, float> Viewport::toReference(float windowX, float windowY) const {
  const float rx = (windowX - static_cast<float>(x)) / scale();
  const float ry = (windowY - static_cast<float>(y)) / scale();
  const engine::ScreenShape frame = shape();
  return {std::clamp(rx, 0.0f, frame.referenceWidth()), std::clamp(ry, 0.0f, frame.referenceHeight())};
}

Viewport wholePicture(int windowWidth, int windowHeight) {
  return {0, 0, std::max(windowWidth, 1), std::max(windowHeight, 1)};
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
