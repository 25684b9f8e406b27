#include "app/WindowGame.h"

#include <SDL.h>

#include <cmath>
#include <random>

#include "scenes/SceneList.h"

namespace app {
namespace {

// In a window a person closes an advert; the autoplayer cannot, so its adverts close by themselves.
platform::SimulatedAdTimings adTimings(const WindowRun& run) {
  platform::SimulatedAdTimings timings;
  if (!run.autoplayDuels) timings.watchSeconds = -1.0f;
  return timings;
}

platform::sdl::WindowOptions windowOptions(const WindowRun& run) {
  platform::sdl::WindowOptions options;
  options.hidden = run.hidden;
  return options;
}

// Without an audio device the game stays silent.
engine::AudioMixer* opened(platform::sdl::SdlMixer& mixer) { return mixer.open() ? &mixer : nullptr; }

}  // namespace

WindowGame::WindowGame(const WindowRun& run)
    : options_(run),
      window_(windowOptions(run)),
      network_(adTimings(run)),
      session_({.storeFile = run.storeFile,
                .scenes = scenes::gameScenes(),
                .seed = run.seed,
                .device = &device_,
                .ads = &network_,
                .mixer = opened(mixer_)}),
      overlay_(network_),
      painter_(window_, &overlay_),
      input_(window_, session_.engine().scenes(), &overlay_) {
  if (run.autoplayDuels)
    autoplayer_.emplace(session_, *run.autoplayDuels, run.seed.value_or(std::random_device{}()));
}

WindowGame::~WindowGame() = default;

void WindowGame::run() {
  session_.boot();
  if (options_.screenshot) {
    playToScreenshot();
  } else {
    playInRealTime();
  }
  session_.saveOnExit();
}

bool WindowGame::step() {
  if (autoplayer_) return autoplayer_->step();
  session_.frame();
  return true;
}

bool WindowGame::handleEvents() {
  const platform::sdl::InputOutcome outcome = input_.poll();
  if (outcome.enteringBackground) {
    session_.saveOnExit();
    inBackground_ = true;
  }
  if (outcome.backInForeground) inBackground_ = false;
  return !outcome.quit && !platform::device().quitRequested();
}

void WindowGame::playInRealTime() {
  Uint64 last = SDL_GetPerformanceCounter();
  const double tick = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
  while (handleEvents()) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed = static_cast<double>(now - last) * tick;
    last = now;
    if (inBackground_) {
      SDL_WaitEventTimeout(nullptr, 100);  // no drawing in the background
      continue;
    }
    const int steps = clock_.advance(elapsed);
    for (int i = 0; i < steps; ++i) {
      if (!step()) return;
      painter_.paint(session_.engine().scene());
      window_.swap();
    }
    if (steps == 0) SDL_Delay(1);
  }
}

// Game time runs step by step whatever the drawing costs, so the picture is the same on a slow
// machine as on a fast one.
void WindowGame::playToScreenshot() {
  const long due = std::lround(options_.screenshotAfter / platform::sdl::FrameClock::kStep);
  for (long taken = 0; taken < due; ++taken) {
    if (!handleEvents() || !step()) break;
    painter_.paint(session_.engine().scene());
    window_.swap();
  }
  painter_.paint(session_.engine().scene());
  platform::sdl::writePng(*options_.screenshot, window_.readBackBuffer());
}

}  // namespace app
