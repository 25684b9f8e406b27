#pragma once
// What the simulated banner shows: the game's own adverts, drawn by the game in the banner's
// rectangle with a small "Ad" mark, in turn: the driving stage, a fighter of the showroom, the
// daily cash. The rectangle itself comes first, so it can be found in the drawn items.

#include <vector>

#include "engine/ui/Widget.h"
#include "platform/sdl/WidgetList.h"

namespace platform::sdl {

// `show` counts the banner's showings; it picks the advert.
void appendHouseAdvert(engine::Rect area, int show, std::vector<UiItem>& out);

}  // namespace platform::sdl
