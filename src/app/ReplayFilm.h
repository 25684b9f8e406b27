#pragma once
// A replay file in the window, watched as a film: the viewer pauses it, steps it a frame at a
// time, plays it faster or slower, looks from anywhere with a free camera that orbits the duel,
// and takes photos. The game under it only plays the file's inputs: none of the viewer's keys or
// clicks reaches it, and its clock runs by the film's speed. docs/window.md lists the keys.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "platform/sdl/Camera.h"
#include "platform/sdl/WidgetList.h"

union SDL_Event;
namespace engine {
class Scene;
}

namespace app {

class ReplayFilm {
 public:
  static constexpr double kSpeeds[] = {0.125, 0.25, 0.5, 1.0, 2.0, 4.0, 8.0};

  // A key or the mouse: true when the film took it (all of the viewer's keys and clicks but the
  // window's own, which it leaves).
  bool takes(const SDL_Event& event);
  bool quitAsked() const { return quit_; }

  // Of the steps the clock owes at the recording's speed, how many to take now.
  int steps(int owed);
  // The free camera placed behind the opponent, looking past them at the player (the B key).
  void lookFromBehindOpponent() { behindOpponent_ = free_ = true; }
  // The free camera's view of `scene`, once the viewer has freed it; false: the scene's own camera.
  bool freeCamera(const engine::Scene* scene, platform::sdl::CameraView& view);
  // A photo was asked for since the last call (the P key).
  bool takePhoto();

  // The film's marks over the picture: speed or pause, the frame, the end's verdict, the keys.
  std::span<const platform::sdl::UiItem> marks(long frame, long lastFrame, const std::string& verdict);

  double speed() const { return kSpeeds[speed_]; }
  bool paused() const { return paused_; }

 private:
  void key(int sym);
  void orbitFrom(const engine::Scene& scene);

  bool paused_ = false;
  int stepOnce_ = 0;
  int speed_ = 3;  // kSpeeds[3]: as recorded
  double owed_ = 0.0;
  bool quit_ = false;
  bool photo_ = false;
  // The free camera: round `target_`, `yaw_` degrees about the vertical, `pitch_` above the level.
  bool free_ = false;
  bool behindOpponent_ = false;
  bool placed_ = false;
  bool dragging_ = false;
  engine::Vec3 target_;
  float yaw_ = 0.0f, pitch_ = 18.0f, distance_ = 4.0f;
  std::string status_;
  std::vector<platform::sdl::UiItem> marks_;
};

}  // namespace app
