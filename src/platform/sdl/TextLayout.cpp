/*
 * Works out the pixel size and wrap width of a UI item's text for the current viewport scale,
 * letting the TextRenderer pick a larger size when the item allows one.
 */
#include "platform/sdl/TextLayout.h"

#include <cmath>

namespace platform::sdl {
namespace {

int windowPixels(float referencePixels, float viewportScale) {
  return static_cast<int>(std::lround(referencePixels * viewportScale));
}

}  // namespace

TextLayout layoutText(const UiItem& item, float viewportScale, TextRenderer& text) {
  TextLayout out{.drawn = item.scale};
  if (item.scale.x <= 0.0f || item.scale.y <= 0.0f) return out;
  out.pixelSize = windowPixels(static_cast<float>(item.fontSize), viewportScale);
  // A 200-wide rect at item scale 2 and viewport scale 1.5 wraps at 150 pixels.
  out.wrapWidth = windowPixels(item.rect.width / item.scale.x, viewportScale);
  if (item.largestSize > item.fontSize) {
    const int largest = windowPixels(static_cast<float>(item.largestSize), viewportScale);
    out.pixelSize = text.grownSize(item.text, out.pixelSize, largest, out.wrapWidth);
  }
  return out;
}

}  // namespace platform::sdl
