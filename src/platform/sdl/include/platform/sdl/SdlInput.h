#pragma once
// SDL's events for the game: the mouse and touch as one pointer on the widgets (or on an open
// advert), Escape and Android's back key as the game's back key, and the quit and app-lifecycle
// events the frame loop acts on.

#include <cstdint>

#include "platform/sdl/PointerRouter.h"

// SDL's own types stay out of this header: only the backend sees SDL's headers.
union SDL_Event;

namespace engine {
class SceneManager;
}

namespace platform::sdl {

class AdOverlay;
class Window;

struct InputOutcome {
  bool quit = false;
  bool enteringBackground = false;  // save now: the process may be killed without another word
  bool backInForeground = false;
};

class SdlInput {
 public:
  // `overlay` may be null (no advert view to route to).
  SdlInput(const Window& window, engine::SceneManager& scenes, AdOverlay* overlay);

  void handle(const SDL_Event& event, InputOutcome& outcome);
  // Drains SDL's queue.
  InputOutcome poll();

 private:
  void pointerDown(float windowX, float windowY);
  void pointerMove(float windowX, float windowY);
  void pointerUp(float windowX, float windowY);

  const Window& window_;
  engine::SceneManager& scenes_;
  AdOverlay* overlay_;
  PointerRouter router_;
  bool down_ = false;
  bool onOverlay_ = false;  // the press began over an open advert
  bool fingerDown_ = false;
  std::int64_t finger_ = 0;  // SDL_FingerID
};

}  // namespace platform::sdl
