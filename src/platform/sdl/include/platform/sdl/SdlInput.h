#pragma once
// SDL's events for the game: the mouse and touch as one pointer on the widgets (or on an open
// advert) and as the held pointer the game polls, Escape and Android's back key as the game's
// back key, F3 for the frame-time overlay, the arrow keys and W/A/S/D as the held steering keys, the
// accelerometer as the tilt, and the quit and app-lifecycle events the frame loop acts on.

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/Input.h"
#include "platform/sdl/PointerRouter.h"
#include "platform/sdl/Viewport.h"

// SDL's own types stay out of this header: only the backend sees SDL's headers.
union SDL_Event;
struct _SDL_Sensor;

namespace engine {
class SceneManager;
}

namespace engine {
class GameObject;
class PointerEvents;
}  // namespace engine

namespace platform::sdl {

class AdOverlay;
class Window;

struct InputOutcome {
  bool quit = false;
  bool enteringBackground = false;  // save now: the process may be killed without another word
  bool backInForeground = false;
  bool frameTimesKey = false;  // F3 went down: the frame-time overlay shows or hides
};

// Which steering keys are down. Two keys steer each way (an arrow and a letter, by position on
// the keyboard): a way is held while either of its keys is.
class SteeringKeys {
 public:
  // True when the event was a steering key's.
  bool handle(const SDL_Event& event);
  bool held(engine::Input::Key key) const;
  void clear() { down_.reset(); }

 private:
  std::bitset<8> down_;  // two keys per way
};

// How the picture is turned on the device, against the device's natural (portrait) orientation.
enum class ScreenTurn { Portrait, PortraitFlipped, Landscape, LandscapeFlipped };

// The sideways tilt of the picture from an accelerometer's reading (m/s^2, gravity included, on
// the device's own x and y axes: x to its right, y to its top in its natural orientation): -1
// with the picture's left side straight down, 1 with its right side down. `Landscape` has the
// device's right side up, so the picture's right is the device's -y.
float tiltFromAcceleration(float x, float y, ScreenTurn turn);

class SdlInput {
 public:
  // `overlay` may be null (no advert view to route to).
  SdlInput(const Window& window, engine::SceneManager& scenes, AdOverlay* overlay);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  void handle(const SDL_Event& event, InputOutcome& outcome);
  // Drains SDL's queue and reads the accelerometer.
  InputOutcome poll();
  const PointerRouter& pointer() const { return router_; }
  // The controls the fingers after the first hold now (compared, never followed); null where none.
  std::span<const engine::GameObject* const> otherFingersControls();

 private:
  enum class Source { Mouse, Finger };

  WindowMetrics metrics() const;
  ScreenTurn screenTurn() const;
  void pointerDown(Source source, float drawableX, float drawableY);
  void pointerMove(Source source, float drawableX, float drawableY);
  void pointerUp(Source source, float drawableX, float drawableY);
  // A finger down while the first finger holds presses a control of its own (the gas while the
  // first steers); only the first is the pointer the game reads.
  void extraFingerDown(std::int64_t id, float drawableX, float drawableY);
  void extraFinger(std::int64_t id, float drawableX, float drawableY, bool lifted);
  // The window lost the keyboard and mouse, or the app went away: whatever was held is let go.
  void letGoOfEverything();
  void publishKeys() const;
  // The space bar down or up: holds or lets go of the scene's pad that takes it.
  void spaceBar(bool down);

  const Window& window_;
  engine::SceneManager& scenes_;
  AdOverlay* overlay_;
  PointerRouter router_;
  SteeringKeys keys_;
  std::optional<Source> down_;  // the pointer that pressed, until it lets go
  bool onOverlay_ = false;      // the press began over an open advert
  std::int64_t finger_ = 0;     // SDL_FingerID
  struct ExtraFinger {
    std::int64_t id = 0;
    bool down = false;
    PointerRouter router;
  };
  std::array<ExtraFinger, 4> extra_;
  std::array<const engine::GameObject*, 4> extraControls_{};
  engine::PointerEvents* spacePad_ = nullptr;  // held by the space bar, in scene `spaceScene_`
  std::uint64_t spaceScene_ = 0;
  _SDL_Sensor* accelerometer_ = nullptr;
  bool sensorSystem_ = false;
};

}  // namespace platform::sdl
