#pragma once
// The game in a window: a game session stepped at a fixed 1/60 s, as many steps per drawn frame
// as the clock owes (FramePacer), fed by the mouse, touch and keys, with the simulated adverts
// drawn over it. It can also play itself (the autoplayer) and stop after some seconds of game
// with a screenshot, and log each frame's time (--fps-log) or show it (F3).

#include <cstdint>
#include <filesystem>
#include <optional>

#include "app/Autoplay.h"
#include "app/FpsLog.h"
#include "app/FramePacer.h"
#include "app/FrameTimeOverlay.h"
#include "app/GameSession.h"
#include "app/KnockoutReplay.h"
#include "app/PhysicsTimer.h"
#include "app/ScreenFeelTimer.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/sdl/AdOverlay.h"
#include "platform/sdl/FramePainter.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlMixer.h"
#include "platform/sdl/Window.h"

namespace app {

struct WindowRun {
  std::filesystem::path storeFile;
  std::optional<std::uint64_t> seed;
  std::optional<int> autoplayDuels;                 // the autoplayer plays this many duels
  std::optional<std::filesystem::path> screenshot;  // written after `screenshotAfter` game seconds
  double screenshotAfter = 0.0;
  std::optional<std::filesystem::path> fpsLog;  // each drawn frame's times
  std::optional<std::string> scene;             // opened instead of booting
  bool hidden = false;
  int width = 1280, height = 720;  // the window's first size; the layout follows any later one
};

class WindowGame {
 public:
  // Throws std::runtime_error ("WINDOW: ...", "GL: ...", "TEXT: ...", "STORE: ...") when the
  // window, its drawing or the store cannot be set up.
  explicit WindowGame(const WindowRun& run);
  ~WindowGame();

  // Until the player quits, the autoplayer is done or the screenshot is written. The store is
  // saved on the way out and whenever the app goes to the background; false when the save on the
  // way out failed (its "STORE:" line says why).
  bool run();

  // run() in parts, for a host that owns the loop (a browser calls one tick per animation
  // frame): start() opens the first scene, each tick() is one pass of the real-time loop (events,
  // the background, one paced frame) and is false once the game is to end, finish() is the way
  // out that run() takes.
  void start();
  bool tick();
  bool finish();

  // For a host's look at the running game (the browser's test hooks).
  GameSession& session() { return session_; }
  const platform::sdl::Window& window() const { return window_; }

 private:
  bool step();
  void followWindowShape();  // one game step; false once the autoplayer is done
  bool handleEvents();       // false when the game is to end
  platform::sdl::InputOutcome pollInput();
  void playToScreenshot();
  // One drawn frame: `steps` game steps, then a picture of where they left the game. False once
  // the autoplayer is done.
  bool frame(int steps);
  // The additions of the window's own timing to the picture painted at `at`.
  platform::sdl::PictureFeel pictureFeel(double at);

  static double now();

  WindowRun options_;
  platform::sdl::Window window_;  // first: everything that draws needs its context
  PhysicsTimer physicsTimer_;     // outlives the session's physics worlds
  // The session's outside world, before the session: its scenes use them until they are gone.
  platform::SimulatedAdNetwork network_;
  platform::sdl::SdlDevice device_;
  platform::sdl::SdlMixer mixer_;
  GameSession session_;
  platform::sdl::AdOverlay overlay_;
  platform::sdl::FramePainter painter_;
  platform::sdl::SdlInput input_;
  std::optional<AutoPlayer> autoplayer_;
  std::optional<FpsLog> fpsLog_;
  std::optional<FramePacer> pacer_;  // from start(), so the first frame owes one step
  FrameTimeOverlay frameTimes_;
  ScreenFeelTimer feel_;
  KnockoutReplay replay_;
  std::uint64_t buttonPresses_ = 0;
  bool inBackground_ = false;
};

}  // namespace app
