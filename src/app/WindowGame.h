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
#include "app/ReplayFilm.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "app/ScenarioRunner.h"
#include "app/ScreenFeelTimer.h"
#include "app/WatchAgain.h"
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
  // A replay file played as a film, on `storeFile` started with its values and with its seed
  // (app/ReplayFilm.h); the window's own input does not reach the game then.
  const Replay* replay = nullptr;
  // The session is written into this replay file as it plays; needs the seed.
  std::optional<std::filesystem::path> record;
  // A player's own window: the session is recorded into this folder (unless `record` says
  // elsewhere), the last duel kept there and offered again on its end dialog (app/WatchAgain.h).
  std::optional<std::filesystem::path> keepDuelsIn;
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

  // For a host's look at the running game (the browser's test hooks, the film's tests).
  GameSession& session() { return session_; }
  ReplayFilm& film() { return film_; }
  const platform::sdl::Window& window() const { return window_; }

 private:
  bool step();
  void followWindowShape();  // one game step; false once the autoplayer is done
  bool handleEvents();       // false when the game is to end
  platform::sdl::InputOutcome pollInput();
  platform::sdl::InputOutcome pollFilmInput();
  void paintFilm(const engine::Scene* scene);
  void afterSteps();  // the window's own look at where the steps left the game
  platform::sdl::WindowMetrics metrics() const;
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
  platform::HeadlessDevice filmDevice_;  // a film's game opens no link and shakes nothing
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
  // A film's: the file's inputs go in through the player (its script lines through the runner).
  std::optional<ScenarioRunner> runner_;
  std::optional<ReplayPlayer> player_;
  ReplayFilm film_;
  std::string filmVerdict_;
  platform::sdl::PosedPicture filmPicture_;
  std::optional<ReplayRecorder> recorder_;
  std::optional<WatchAgain> watchAgain_;
  std::vector<platform::sdl::UiItem> onTop_;  // kept between frames: no allocation once warm
  std::uint64_t buttonPresses_ = 0;
  bool inBackground_ = false;
};

}  // namespace app
