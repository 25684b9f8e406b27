#pragma once
// The window's input as it reaches the game, in canvas reference pixels and after SDL's events
// have been read (SdlInput): the pointer on the widgets and the held pointer, a tap on an open
// advert, the back key, the steering keys, the tilt. Each one that changes something is told to
// a listener as the words of a replay file's input line ("pointer down 812.5 640"), and a
// replay hands the same words back to `play`, so both go through here.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Input.h"
#include "platform/sdl/PointerRouter.h"

namespace engine {
class PointerEvents;
class SceneManager;
}  // namespace engine

namespace platform::sdl {

class AdOverlay;

class CanvasInput {
 public:
  // `overlay` may be null (no advert view to tap).
  CanvasInput(engine::SceneManager& scenes, AdOverlay* overlay) : scenes_(scenes), overlay_(overlay) {}

  void pointerDown(float x, float y);
  void pointerMove(float x, float y, bool held);  // a mouse that hovers still says where it is
  void pointerUp(float x, float y);
  void pointerCancel();  // the press ends without a release at a place
  void advertTap(float x, float y);
  void back();
  // The steering keys held, one bit a way (engine::Input::Key's order).
  void steering(unsigned held);
  void tilt(std::optional<float> tilt);
  // The space bar down or up: holds or lets go of the scene's pad that takes it.
  void spaceBar(bool down);
  // A finger after the first, in a slot of its own while it is down, presses a control of its
  // own (the gas while the first steers); it is no pointer the game reads.
  static constexpr std::size_t kFingers = 4;
  void fingerDown(std::size_t slot, float x, float y);
  void fingerMove(std::size_t slot, float x, float y);
  void fingerUp(std::size_t slot, float x, float y);
  void fingerCancel(std::size_t slot);
  const PointerRouter& finger(std::size_t slot) const { return fingers_[slot]; }

  using Listener = std::function<void(std::string_view words)>;
  void setListener(Listener listener) { listener_ = std::move(listener); }

  // Does what `words` say, as recorded; false for words that are no canvas input.
  bool play(std::string_view words);
  // Checks words without doing them: empty when they are a canvas input, else what is wrong.
  static std::string check(std::string_view words);

  const PointerRouter& router() const { return router_; }

 private:
  void tell(const std::string& words) const {
    if (listener_) listener_(words);
  }

  engine::SceneManager& scenes_;
  AdOverlay* overlay_;
  PointerRouter router_;
  std::array<PointerRouter, kFingers> fingers_;
  Listener listener_;
  unsigned steering_ = 0;
  std::optional<float> tilt_;
  engine::PointerEvents* spacePad_ = nullptr;  // held by the space bar, in scene `spaceScene_`
  std::uint64_t spaceScene_ = 0;
};

}  // namespace platform::sdl
