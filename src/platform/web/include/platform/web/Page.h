#pragma once
// What the game tells the page around it (web/page.js), and where its canvas sits on the page.

#include <string>

namespace platform::web {

// The first picture is on the canvas: the page drops its loading screen.
void firstFrameDrawn();
// The game is over for this page: it quit (`failure` empty), or could not start.
void gameEnded(const std::string& failure);

struct PagePoint {
  float x = 0.0f, y = 0.0f;
};
// The canvas's top-left corner in CSS pixels of the page's viewport.
PagePoint canvasOrigin();

}  // namespace platform::web
