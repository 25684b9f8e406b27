/*
 * Sums frame times and turns them into a fresh text about twice a second. As in the log, a frame
 * is counted when the next one begins, because only then is its length known. Measuring goes on
 * while the overlay is hidden, so showing it brings up current figures.
 */
#include "app/FrameTimeOverlay.h"

#include <cstdio>

namespace app {

std::string formatFrameTimes(const FrameTimeFigures& f) {
  // Also keeps the division below away from zero.
  if (f.frames <= 0 || f.frameMs <= 0.0) return "-- fps\nmeasuring";
  char line[160];
  std::snprintf(line, sizeof line, "%.0f fps  %.2f ms\nupdate %.2f  physics %.2f  draw %.2f  swap %.2f",
                1000.0 / f.frameMs, f.frameMs, f.updateMs, f.physicsMs, f.drawMs, f.swapMs);
  return line;
}

void FrameTimeOverlay::beginFrame(double now) {
  // A negative start means that no averaging window has been opened yet.
  if (windowStart_ < 0.0) windowStart_ = now;
  if (pending_) {
    constexpr double kMs = 1000.0;
    pending_ = false;
    ++sums_.frames;
    sums_.frameMs += (now - start_) * kMs;
    sums_.updateMs += parts_.update * kMs;
    sums_.physicsMs += parts_.physics * kMs;
    sums_.drawMs += parts_.draw * kMs;
    sums_.swapMs += parts_.swap * kMs;
  }
  if (now - windowStart_ >= kRefreshSeconds && sums_.frames > 0) {
    const double n = sums_.frames;
    // The rate comes from the mean length, not from averaged rates: 30 frames totalling 510 ms
    // give 17 ms, shown as 59 fps.
    text_ = formatFrameTimes({.frames = sums_.frames,
                              .frameMs = sums_.frameMs / n,
                              .updateMs = sums_.updateMs / n,
                              .physicsMs = sums_.physicsMs / n,
                              .drawMs = sums_.drawMs / n,
                              .swapMs = sums_.swapMs / n});
    sums_ = {};
    windowStart_ = now;
  }
  start_ = now;
}

void FrameTimeOverlay::endFrame(const FrameParts& parts) {
  parts_ = parts;
  pending_ = true;
}

std::span<const platform::sdl::UiItem> FrameTimeOverlay::items() {
  items_.clear();
  // The list was cleared first, so hiding leaves no old items in it.
  if (!visible_) return {};
  using platform::sdl::UiItem;
  // The top-left corner: wide enough for the longest second line on one line.
  const engine::Rect box{8, 8, 760, 70};
  items_.push_back({.kind = UiItem::Kind::Fill, .rect = box, .color = {0.0f, 0.0f, 0.0f, 0.7f}});
  items_.push_back({.kind = UiItem::Kind::Text,
                    .rect = {box.x + 10, box.y + 4, box.width - 20, box.height - 8},
                    .color = {0.6f, 1.0f, 0.6f, 1.0f},
                    .text = text_,
                    .fontSize = 24,
                    .align = engine::TextAlign::Left});
  return items_;
}

}  // namespace app
