#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include "engine/Input.h"
#include "platform/sdl/AdOverlay.h"
#include "platform/sdl/Viewport.h"
#include "platform/sdl/Window.h"

namespace platform::sdl {
namespace {

// Window coordinates to drawable pixels (they differ on high-density screens), then reference.
Viewport pictureIn(const Window& window, float& x, float& y) {
  int ww = 0, wh = 0, dw = 0, dh = 0;
  window.windowSize(ww, wh);
  window.drawableSize(dw, dh);
  if (ww > 0 && wh > 0) {
    x *= static_cast<float>(dw) / static_cast<float>(ww);
    y *= static_cast<float>(dh) / static_cast<float>(wh);
  }
  return letterbox(dw, dh);
}

// A finger's place comes as a fraction of the window.
void fingerToWindow(const Window& window, const SDL_TouchFingerEvent& finger, float& x, float& y) {
  int w = 0, h = 0;
  window.windowSize(w, h);
  x = finger.x * static_cast<float>(w);
  y = finger.y * static_cast<float>(h);
}

}  // namespace

SdlInput::SdlInput(const Window& window, engine::SceneManager& scenes, AdOverlay* overlay)
    : window_(window), scenes_(scenes), overlay_(overlay) {
  // Touches come as finger events; mouse events made up from them would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

InputOutcome SdlInput::poll() {
  InputOutcome outcome;
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event, outcome);
  return outcome;
}

void SdlInput::handle(const SDL_Event& event, InputOutcome& outcome) {
  float x = 0.0f, y = 0.0f;
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      outcome.quit = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      outcome.enteringBackground = true;
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      outcome.backInForeground = true;
      break;
    case SDL_KEYDOWN:
      if (!event.key.repeat &&
          (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
        engine::Input::queueBackKey();
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        pointerDown(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) {
        pointerMove(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        pointerUp(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      }
      break;
    // The first finger down is the pointer until it lifts; other fingers are ignored.
    case SDL_FINGERDOWN:
      if (fingerDown_) break;
      fingerDown_ = true;
      finger_ = event.tfinger.fingerId;
      fingerToWindow(window_, event.tfinger, x, y);
      pointerDown(x, y);
      break;
    case SDL_FINGERMOTION:
      if (!fingerDown_ || event.tfinger.fingerId != finger_) break;
      fingerToWindow(window_, event.tfinger, x, y);
      pointerMove(x, y);
      break;
    case SDL_FINGERUP:
      if (!fingerDown_ || event.tfinger.fingerId != finger_) break;
      fingerDown_ = false;
      fingerToWindow(window_, event.tfinger, x, y);
      pointerUp(x, y);
      break;
    default:
      break;
  }
}

void SdlInput::pointerDown(float windowX, float windowY) {
  const Viewport viewport = pictureIn(window_, windowX, windowY);
  if (!viewport.contains(windowX, windowY)) return;
  const auto [x, y] = viewport.toReference(windowX, windowY);
  down_ = true;
  onOverlay_ = overlay_ && overlay_->viewOpen();
  if (!onOverlay_) router_.press(scenes_, x, y);
}

void SdlInput::pointerMove(float windowX, float windowY) {
  if (!down_ || onOverlay_) return;
  const Viewport viewport = pictureIn(window_, windowX, windowY);
  const auto [x, y] = viewport.toReference(windowX, windowY);
  router_.move(scenes_, x, y);
}

void SdlInput::pointerUp(float windowX, float windowY) {
  if (!down_) return;
  down_ = false;
  const Viewport viewport = pictureIn(window_, windowX, windowY);
  const auto [x, y] = viewport.toReference(windowX, windowY);
  if (onOverlay_) {
    overlay_->tap(x, y);
  } else {
    router_.release(scenes_, x, y);
  }
}

}  // namespace platform::sdl
