#pragma once
// The simulated network's adverts as a window shows them: an open view covers the game with a
// dark panel naming its kind and a close box; a shown banner is a strip at its requested place.

#include <vector>

#include "engine/ui/Widget.h"
#include "platform/sdl/WidgetList.h"

namespace platform {
class SimulatedAdNetwork;
}

namespace platform::sdl {

class AdOverlay {
 public:
  static constexpr engine::Rect kCloseBox{1920.0f - 150.0f, 30.0f, 120.0f, 120.0f};

  explicit AdOverlay(SimulatedAdNetwork& network) : network_(network) {}

  bool viewOpen() const;
  void append(std::vector<UiItem>& out) const;
  // A finished tap at a reference point. While a view is open it takes every tap (the game
  // under it is covered) and closes on one in the close box; true when it took the tap.
  bool tap(float x, float y);

 private:
  void appendBanner(std::vector<UiItem>& out) const;
  SimulatedAdNetwork& network_;
};

}  // namespace platform::sdl
