#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Widget.h"
#include "platform/Presentation.h"
#include "platform/sdl/AdOverlay.h"
#include "platform/sdl/Window.h"

namespace platform::sdl {
namespace {

using Key = engine::Input::Key;

// By position, so that the letters sit under the left hand whatever the keyboard's layout.
struct SteeringKey {
  SDL_Scancode code;
  Key key;
};
constexpr SteeringKey kSteeringKeys[] = {
    {SDL_SCANCODE_LEFT, Key::Left}, {SDL_SCANCODE_A, Key::Left}, {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_D, Key::Right},   {SDL_SCANCODE_UP, Key::Up},  {SDL_SCANCODE_W, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down}, {SDL_SCANCODE_S, Key::Down},
};
static_assert(std::size(kSteeringKeys) == 8, "SteeringKeys keeps a bit per key");

constexpr Key kKeys[] = {Key::Left, Key::Right, Key::Up, Key::Down};

}  // namespace

// State is kept per physical key, not per direction: with Left and A both down, lifting A still
// leaves Key::Left held. Returns true for a steering key even when a repeat changes nothing.
bool SteeringKeys::handle(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
  for (std::size_t i = 0; i < std::size(kSteeringKeys); ++i) {
    if (kSteeringKeys[i].code != event.key.keysym.scancode) continue;
    down_[i] = event.type == SDL_KEYDOWN;
    return true;
  }
  return false;
}

bool SteeringKeys::held(Key key) const {
  for (std::size_t i = 0; i < std::size(kSteeringKeys); ++i) {
    if (kSteeringKeys[i].key == key && down_[i]) return true;
  }
  return false;
}

float tiltFromAcceleration(float x, float y, ScreenTurn turn) {
  // The reading points away from the ground: with the picture's right side down, the picture's
  // right points away from the reading.
  float right = x;
  switch (turn) {
    case ScreenTurn::Portrait:
      right = x;
      break;
    case ScreenTurn::PortraitFlipped:
      right = -x;
      break;
    case ScreenTurn::Landscape:
      right = -y;
      break;
    case ScreenTurn::LandscapeFlipped:
      right = y;
      break;
  }
  // Upright in portrait, an x reading of half of standard gravity below zero gives a tilt of 0.5,
  // right side down. A shake can read more than gravity, hence the clamp.
  return std::clamp(-right / SDL_STANDARD_GRAVITY, -1.0f, 1.0f);
}

SdlInput::SdlInput(const Window& window, engine::SceneManager& scenes, AdOverlay* overlay)
    : window_(window), scenes_(scenes), overlay_(overlay) {
  // Touches come as finger events; mouse events made up from them would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // A device without sensors (a desktop) simply has no tilt.
  sensorSystem_ = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
  // Stops at the first accelerometer that opens; one that fails to open leaves the pointer null
  // and the search goes on.
  for (int i = 0; sensorSystem_ && i < SDL_NumSensors() && !accelerometer_; ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer_ = SDL_SensorOpen(i);
  }
}

SdlInput::~SdlInput() {
  // The sensor must be closed before its subsystem is shut down.
  if (accelerometer_) SDL_SensorClose(accelerometer_);
  if (sensorSystem_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

InputOutcome SdlInput::poll() {
  InputOutcome outcome;
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event, outcome);
  float reading[3] = {};
  if (accelerometer_ && SDL_SensorGetData(accelerometer_, reading, 3) == 0) {
    engine::Input::setTilt(tiltFromAcceleration(reading[0], reading[1], screenTurn()));
  } else {
    // No tilt is told apart from a level device, which would be 0.
    engine::Input::setTilt(std::nullopt);
  }
  return outcome;
}

// Where the display cannot tell (a desktop), the device is taken as upright.
ScreenTurn SdlInput::screenTurn() const {
  // The display index is negative when SDL cannot tell, and the first display is asked instead.
  switch (SDL_GetDisplayOrientation(std::max(SDL_GetWindowDisplayIndex(window_.handle()), 0))) {
    case SDL_ORIENTATION_LANDSCAPE:
      return ScreenTurn::Landscape;
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
      return ScreenTurn::LandscapeFlipped;
    case SDL_ORIENTATION_PORTRAIT_FLIPPED:
      return ScreenTurn::PortraitFlipped;
    default:
      return ScreenTurn::Portrait;
  }
}

// Measured afresh at each use, so a resize or a turn of the screen counts from the next event on.
// Window and drawable sizes can differ on high-density displays.
WindowMetrics SdlInput::metrics() const {
  WindowMetrics m;
  window_.windowSize(m.windowWidth, m.windowHeight);
  window_.drawableSize(m.drawableWidth, m.drawableHeight);
  return m;
}

void SdlInput::handle(const SDL_Event& event, InputOutcome& outcome) {
  const auto mouse = [this](float x, float y) { return metrics().toDrawable(x, y); };
  const auto finger = [this, &event] { return metrics().fingerToDrawable(event.tfinger.x, event.tfinger.y); };
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      outcome.quit = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      outcome.enteringBackground = true;
      letGoOfEverything();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      outcome.backInForeground = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) letGoOfEverything();
      break;
    case SDL_KEYDOWN:
      if (!event.key.repeat &&
          (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
        engine::Input::queueBackKey();
      }
      if (!event.key.repeat && event.key.keysym.sym == SDLK_F3) outcome.frameTimesKey = true;
      if (!event.key.repeat && event.key.keysym.scancode == SDL_SCANCODE_SPACE) spaceBar(true);
      if (keys_.handle(event)) publishKeys();
      break;
    case SDL_KEYUP:
      if (event.key.keysym.scancode == SDL_SCANCODE_SPACE) spaceBar(false);
      if (keys_.handle(event)) publishKeys();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which != SDL_TOUCH_MOUSEID) platform::playerHasKeys() = true;
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        const auto [x, y] = mouse(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        pointerDown(Source::Mouse, x, y);
      }
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) {
        const auto [x, y] = mouse(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        pointerMove(Source::Mouse, x, y);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        const auto [x, y] = mouse(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        pointerUp(Source::Mouse, x, y);
      }
      break;
    // The first finger down is the pointer until it lifts; others press controls of their own.
    case SDL_FINGERDOWN:
      platform::playerHasKeys() = false;
      if (down_) {
        if (*down_ == Source::Finger)
          extraFingerDown(event.tfinger.fingerId, finger().first, finger().second);
        break;
      }
      finger_ = event.tfinger.fingerId;
      pointerDown(Source::Finger, finger().first, finger().second);
      break;
    case SDL_FINGERMOTION:
      if (down_ == Source::Finger && event.tfinger.fingerId == finger_) {
        pointerMove(Source::Finger, finger().first, finger().second);
      } else {
        extraFinger(event.tfinger.fingerId, finger().first, finger().second, false);
      }
      break;
    case SDL_FINGERUP:
      if (down_ == Source::Finger && event.tfinger.fingerId == finger_) {
        pointerUp(Source::Finger, finger().first, finger().second);
      } else {
        extraFinger(event.tfinger.fingerId, finger().first, finger().second, true);
      }
      break;
    default:
      break;
  }
}

// One pointer at a time: a press while another holds (a finger while the mouse is down) is
// ignored, and only the pointer that pressed moves or lets go.
void SdlInput::pointerDown(Source source, float drawableX, float drawableY) {
  if (down_) return;
  const Viewport viewport = metrics().picture();
  // A press on the bars beside the picture does not start anything, and its later release is
  // dropped as down_ stays empty.
  if (!viewport.contains(drawableX, drawableY)) return;
  const auto [x, y] = viewport.toReference(drawableX, drawableY);
  down_ = source;
  // Decided once per press: if the overlay opens or closes while the pointer is down, the release
  // still goes where the press went.
  onOverlay_ = overlay_ && overlay_->viewOpen();
  if (onOverlay_) return;
  engine::Input::setPointer({true, x, y});
  router_.press(scenes_, x, y);
}

void SdlInput::pointerMove(Source source, float drawableX, float drawableY) {
  if (down_ && *down_ != source) return;
  // A finger that holds nothing, such as one that landed outside the picture, has no hover to
  // report.
  if (!down_ && source != Source::Mouse) return;
  const auto [x, y] = metrics().picture().toReference(drawableX, drawableY);
  // onOverlay_ keeps its value after the release, so down_ is checked too; otherwise hovering
  // would stay silent after a tap on the overlay.
  if (onOverlay_ && down_) return;
  // A mouse that hovers still says where it is; only a press holds.
  engine::Input::setPointer({down_.has_value(), x, y});
  if (down_) router_.move(scenes_, x, y);
}

void SdlInput::pointerUp(Source source, float drawableX, float drawableY) {
  // An empty down_ equals no source, so a release without an accepted press ends here. Unlike a
  // press, a release outside the picture still counts, or the control would stay held.
  if (down_ != source) return;
  down_.reset();
  const auto [x, y] = metrics().picture().toReference(drawableX, drawableY);
  if (onOverlay_) {
    // The overlay acts when the pointer lifts; onOverlay_ is set only where overlay_ is not null.
    overlay_->tap(x, y);
    return;
  }
  engine::Input::setPointer({false, x, y});
  router_.release(scenes_, x, y);
}

void SdlInput::extraFingerDown(std::int64_t id, float drawableX, float drawableY) {
  const Viewport viewport = metrics().picture();
  if (onOverlay_ || !viewport.contains(drawableX, drawableY)) return;
  for (ExtraFinger& f : extra_) {
    if (f.down) continue;
    const auto [x, y] = viewport.toReference(drawableX, drawableY);
    f = {.id = id, .down = true, .router = {}};
    f.router.press(scenes_, x, y);
    return;
  }
}

void SdlInput::extraFinger(std::int64_t id, float drawableX, float drawableY, bool lifted) {
  for (ExtraFinger& f : extra_) {
    if (!f.down || f.id != id) continue;
    const auto [x, y] = metrics().picture().toReference(drawableX, drawableY);
    if (lifted) {
      f.down = false;
      f.router.release(scenes_, x, y);
    } else {
      f.router.move(scenes_, x, y);
    }
    return;
  }
}

void SdlInput::spaceBar(bool down) {
  // A load since the press took its pad away: there is nothing left to let go of.
  if (spacePad_ && scenes_.sceneSerial() != spaceScene_) spacePad_ = nullptr;
  if (!down) {
    if (spacePad_) std::exchange(spacePad_, nullptr)->release();
    return;
  }
  const engine::Scene* scene = scenes_.current();
  if (spacePad_ || !scene || (overlay_ && overlay_->viewOpen())) return;
  for (engine::GameObject* object : scene->allObjects()) {
    auto* pad = object->getComponent<engine::PointerEvents>();
    if (!pad || !pad->spaceBar || !pad->isActiveAndEnabled()) continue;
    spacePad_ = pad;
    spaceScene_ = scenes_.sceneSerial();
    pad->press();
    return;
  }
}

std::span<const engine::GameObject* const> SdlInput::otherFingersControls() {
  for (std::size_t i = 0; i < extra_.size(); ++i) {
    const ExtraFinger& f = extra_[i];
    extraControls_[i] = f.down && f.router.holdingControl() ? f.router.lastControl() : nullptr;
  }
  return extraControls_;
}

void SdlInput::letGoOfEverything() {
  keys_.clear();
  publishKeys();
  spaceBar(false);
  for (ExtraFinger& f : extra_) {
    if (!f.down) continue;
    f.down = false;
    f.router.cancel(scenes_);
  }
  if (!down_) return;
  down_.reset();
  if (onOverlay_) return;
  engine::Input::PointerState state = engine::Input::pointer();
  state.held = false;
  engine::Input::setPointer(state);
  router_.cancel(scenes_);
}

void SdlInput::publishKeys() const {
  // Every direction is sent each time, so clearing all keys at once needs no separate path.
  for (Key key : kKeys) engine::Input::setKeyHeld(key, keys_.held(key));
}

}  // namespace platform::sdl
