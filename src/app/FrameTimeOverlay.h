#pragma once
// The frame-time overlay of the window game (F3 shows and hides it): frames per second and what a
// frame is made of, from the measurements the frame log takes (FpsLog.h). Its figures are means
// over about half a second of the steady clock, so they hold still long enough to be read.

#include <span>
#include <string>
#include <vector>

#include "app/FpsLog.h"
#include "platform/sdl/WidgetList.h"

namespace app {

struct FrameTimeFigures {
  int frames = 0;        // how many frames the means are over; 0: none yet
  double frameMs = 0.0;  // start of a frame to the start of the next
  double updateMs = 0.0;
  double physicsMs = 0.0;
  double drawMs = 0.0;
  double swapMs = 0.0;
};

// Two lines: frames per second with the frame's length, then its parts, in milliseconds.
std::string formatFrameTimes(const FrameTimeFigures& figures);

class FrameTimeOverlay {
 public:
  static constexpr double kRefreshSeconds = 0.5;

  void toggle() { visible_ = !visible_; }
  bool visible() const { return visible_; }

  // As FpsLog's: a frame starts at `now` (seconds on a steady clock), and what it was made of.
  void beginFrame(double now);
  void endFrame(const FrameParts& parts);

  const std::string& text() const { return text_; }
  // What the window draws over the game: nothing while hidden. Valid until the next call.
  std::span<const platform::sdl::UiItem> items();

 private:
  bool visible_ = false;
  bool pending_ = false;  // a frame was begun and ended, and waits for the next one's start
  double start_ = 0.0;
  double windowStart_ = -1.0;
  FrameParts parts_;
  FrameTimeFigures sums_;
  std::string text_ = formatFrameTimes({});
  std::vector<platform::sdl::UiItem> items_;
};

}  // namespace app
