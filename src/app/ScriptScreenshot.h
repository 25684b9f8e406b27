#pragma once
// The runner's camera for `screenshot`: a hidden window with a GL ES 3 context that paints the
// current scene as the window game does (shapes, widgets, any open advert on top) and writes the
// picture as a PNG at the screen's size (--screen), with the fighters' portraits rendered when it opens. Made
// on the first screenshot only, so a script without one never opens a window and needs no display.

#include <filesystem>

#include "platform/sdl/AdOverlay.h"
#include "platform/sdl/FramePainter.h"
#include "platform/sdl/Window.h"

namespace engine {
class Scene;
}
namespace platform {
class SimulatedAdNetwork;
}

namespace app {

class ScriptCamera {
 public:
  // Throws std::runtime_error ("WINDOW: ...", "GL: ...", "TEXT: ...") without a display with GL ES 3.
  explicit ScriptCamera(platform::SimulatedAdNetwork& ads);

  // Throws std::runtime_error "PNG: ..." when the file cannot be written.
  void shoot(const engine::Scene* scene, const std::filesystem::path& file);

 private:
  platform::sdl::Window window_;  // first: the painter needs its context for its whole life
  platform::sdl::AdOverlay overlay_;
  platform::sdl::FramePainter painter_;
};

}  // namespace app
