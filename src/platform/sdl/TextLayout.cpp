#include "platform/sdl/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {

int windowPixels(float referencePixels, float viewportScale) {
  return static_cast<int>(std::lround(referencePixels * viewportScale));
}

}  // namespace

TextLayout layoutText(const UiItem& item, float viewportScale, TextRenderer& text) {
  TextLayout out{.drawn = item.scale};
  if (item.scale.x <= 0.0f || item.scale.y <= 0.0f || item.text.empty()) return out;
  const int base = windowPixels(static_cast<float>(item.fontSize), viewportScale);
  const int largest =
      windowPixels(static_cast<float>(std::max(item.largestSize, item.fontSize)), viewportScale);
  out.wrapWidth = windowPixels(item.rect.width / item.scale.x, viewportScale);
  const int boxHeight = windowPixels(item.rect.height / item.scale.y, viewportScale);
  out.set = &text.fitted(item.text, base, largest, out.wrapWidth, boxHeight);
  out.pixelSize = out.set->pixelSize;
  // A line as wide as the box stays whole: the texture's own wrapping gets a pixel to spare.
  out.wrapWidth = std::max(out.wrapWidth, out.set->inkWidth + 1);
  return out;
}

engine::Rect inkRect(const UiItem& item, const TextLayout& layout, float viewportScale) {
  if (!layout.set) return {item.rect.x + item.rect.width / 2.0f, item.rect.y + item.rect.height / 2.0f, 0, 0};
  const float w = static_cast<float>(layout.set->inkWidth) / viewportScale * layout.drawn.x;
  const float h = static_cast<float>(layout.set->inkHeight) / viewportScale * layout.drawn.y;
  const engine::Rect& r = item.rect;
  float x = r.x + (r.width - w) / 2.0f;
  if (item.align == engine::TextAlign::Left) x = r.x;
  if (item.align == engine::TextAlign::Right) x = r.x + r.width - w;
  return {x, r.y + (r.height - h) / 2.0f, w, h};
}

}  // namespace platform::sdl
