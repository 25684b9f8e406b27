#pragma once
// The simulated network's adverts as a window shows them: an open view covers the game with a
// dark panel naming its kind and a close box; a shown banner is one of the game's own house
// adverts at its requested place (HouseAdvert.h).

#include <optional>
#include <vector>

#include "engine/ui/Widget.h"
#include "platform/sdl/WidgetList.h"

namespace platform {
class SimulatedAdNetwork;
}

namespace platform::sdl {

class AdOverlay {
 public:
  explicit AdOverlay(SimulatedAdNetwork& network) : network_(network) {}

  // The open view's close box at the screen frame's top right, in reference pixels.
  static engine::Rect closeBox();
  // The shown banner's rectangle in the screen's frame; nothing while none shows.
  std::optional<engine::Rect> banner() const;
  bool viewOpen() const;
  // The banner's rectangle comes first.
  void append(std::vector<UiItem>& out) const;
  // A finished tap at a reference point. While a view is open it takes every tap (the game
  // under it is covered) and closes on one in the close box; true when it took the tap.
  bool tap(float x, float y);

 private:
  void appendBanner(std::vector<UiItem>& out) const;
  SimulatedAdNetwork& network_;
  // What the banner shows changes only as it comes up, which the painter sees: drawing state.
  mutable bool bannerWasUp_ = false;
  mutable int bannerShows_ = 0;
};

}  // namespace platform::sdl
