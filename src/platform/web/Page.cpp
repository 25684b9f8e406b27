/*
 * Tells the page's JavaScript of the first frame and the game's end through hooks on Module that
 * it may leave unset, and reads back where the canvas sits.
 */
#include "platform/web/Page.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, slapduel_first_frame, (), {
  if (Module.onFirstFrame) Module.onFirstFrame();
});

// UTF8ToString copies the text, so the hook may keep it after the C++ string is gone.
EM_JS(void, slapduel_game_ended, (const char* failure), {
  if (Module.onGameEnded) Module.onGameEnded(UTF8ToString(failure));
});

EM_JS(double, slapduel_canvas_left, (), {
  return Module.canvas ? Module.canvas.getBoundingClientRect().left : 0;
});

EM_JS(double, slapduel_canvas_top, (), {
  return Module.canvas ? Module.canvas.getBoundingClientRect().top : 0;
});
// clang-format on

namespace platform::web {

void firstFrameDrawn() { slapduel_first_frame(); }
void gameEnded(const std::string& failure) { slapduel_game_ended(failure.c_str()); }

// In CSS pixels from the browser viewport's corner, so scrolling changes it: ask afresh each time.
// Without a canvas it is (0, 0).
PagePoint canvasOrigin() {
  return {static_cast<float>(slapduel_canvas_left()), static_cast<float>(slapduel_canvas_top())};
}

}  // namespace platform::web
