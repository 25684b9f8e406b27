#include "platform/sdl/WidgetCover.h"

#include <algorithm>

namespace platform::sdl {
namespace {

constexpr float kOverlap = 1.0f;  // reference pixels, under the cover that hides them anyway

// [from, to) of one axis cut by a cover's [coverFrom, coverTo) that spans the other axis: what
// is left when the cover takes one end (or all of it); the middle taken stays whole.
bool cut(float& from, float& to, float coverFrom, float coverTo) {
  if (coverFrom >= to || coverTo <= from) return false;
  if (coverFrom <= from && coverTo >= to) {
    to = from;
    return true;
  }
  if (coverFrom <= from) {
    from = std::max(from, coverTo - kOverlap);
  } else if (coverTo >= to) {
    to = std::min(to, coverFrom + kOverlap);
  }
  return true;
}

}  // namespace

engine::Rect uncovered(engine::Rect rect, std::span<const engine::Rect> over) {
  if (rect.width <= 0.0f || rect.height <= 0.0f) return rect;
  for (const engine::Rect& cover : over) {
    if (rect.width <= 0.0f || rect.height <= 0.0f) break;
    float left = rect.x, right = rect.x + rect.width, top = rect.y, bottom = rect.y + rect.height;
    const float coverRight = cover.x + cover.width, coverBottom = cover.y + cover.height;
    const bool spansX = cover.x <= left && coverRight >= right;
    const bool spansY = cover.y <= top && coverBottom >= bottom;
    if ((spansX && cut(top, bottom, cover.y, coverBottom)) ||
        (spansY && cut(left, right, cover.x, coverRight)))
      rect = {left, top, right - left, bottom - top};
  }
  if (rect.width <= 0.0f || rect.height <= 0.0f) return {rect.x, rect.y, 0.0f, 0.0f};
  return rect;
}

}  // namespace platform::sdl
