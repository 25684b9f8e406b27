#pragma once
// One pointer (the mouse, or the first finger down) on the current scene's widgets, in canvas
// reference pixels: a press goes to the control under it (engine::hitTest); a PointerEvents
// control hears press and release (wherever the pointer is let go, and whenever the press ends
// otherwise), a Button is clicked by a release over it, and a Slider follows the pointer while it
// is held.

#include <cstdint>

namespace engine {
class GameObject;
class SceneManager;
class Widget;
}  // namespace engine

namespace platform::sdl {

class PointerRouter {
 public:
  void press(engine::SceneManager& scenes, float x, float y);
  void move(engine::SceneManager& scenes, float x, float y);
  void release(engine::SceneManager& scenes, float x, float y);
  // The press ends without a release at a place (the window lost the pointer): a PointerEvents
  // control hears its release, nothing is clicked.
  void cancel(engine::SceneManager& scenes);
  bool holding() const { return pressed_ != nullptr; }
  // The object of the last button or press pad pressed, for the picture's press feedback:
  // compared, never followed, as it may be gone. `presses()` grows with every such press.
  const engine::GameObject* lastControl() const { return lastControl_; }
  std::uint64_t presses() const { return presses_; }
  bool holdingControl() const { return pressed_ != nullptr && pressedIsControl_; }

 private:
  // The pressed control, while it is still in the scene it was pressed in: a load or a removal
  // since the press drops it.
  engine::Widget* held(engine::SceneManager& scenes);

  engine::Widget* pressed_ = nullptr;
  std::uint64_t sceneSerial_ = 0;
  const engine::GameObject* lastControl_ = nullptr;
  std::uint64_t presses_ = 0;
  bool pressedIsControl_ = false;
};

}  // namespace platform::sdl
