#include "app/WindowGame.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "app/Portraits.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Screen.h"
#include "platform/Presentation.h"
#include "platform/physics/BulletWorld.h"
#include "presentation/PresentationSettings.h"
#include "scenes/registry/SceneList.h"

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
  options.width = run.width;
  options.height = run.height;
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
                .mixer = opened(mixer_),
                .physics = timedPhysics(platform::makeBulletWorld, physicsTimer_)}),
      overlay_(network_),
      painter_(window_, &overlay_),
      input_(window_, session_.engine().scenes(), &overlay_),
      replay_(!run.autoplayDuels && !run.screenshot) {
  // A screenshot's pictures on the way are six steps apart: no motion to fade.
  painter_.setDialogFades(!run.screenshot);
  if (run.autoplayDuels)
    autoplayer_.emplace(session_, *run.autoplayDuels, run.seed.value_or(std::random_device{}()));
  // Before the first frame, so that a duel's icons show their fighters from the start.
  const double portraits = keepPortraits(painter_);
  if (run.fpsLog) {
    fpsLog_.emplace(*run.fpsLog);
    char line[48];
    std::snprintf(line, sizeof line, "portraits_ms %.3f", portraits * 1000.0);
    fpsLog_->comment(line);
  }
}

WindowGame::~WindowGame() = default;

bool WindowGame::run() {
  start();
  if (options_.screenshot) {
    playToScreenshot();
  } else {
    while (tick()) {
    }
  }
  return finish();
}

void WindowGame::start() {
  if (options_.scene) {
    session_.open(*options_.scene);
  } else {
    session_.boot();
  }
  pacer_.emplace(&WindowGame::now);
}

bool WindowGame::finish() {
  if (fpsLog_) fpsLog_->finish(now());
  return session_.saveOnExit();
}

double WindowGame::now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

bool WindowGame::step() {
  if (autoplayer_) return autoplayer_->step();
  session_.frame();
  return true;
}

// While the replay shows, the press that skips it goes no further.
platform::sdl::InputOutcome WindowGame::pollInput() {
  if (!replay_.showing(now())) return input_.poll();
  platform::sdl::InputOutcome outcome;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (!replay_.takes(event)) input_.handle(event, outcome);
  }
  return outcome;
}

bool WindowGame::handleEvents() {
  followWindowShape();
  const platform::sdl::InputOutcome outcome = pollInput();
  if (outcome.enteringBackground) {
    session_.saveOnExit();
    inBackground_ = true;
  }
  if (outcome.backInForeground) inBackground_ = false;
  if (outcome.frameTimesKey) frameTimes_.toggle();
  return !outcome.quit && !platform::device().quitRequested();
}

bool WindowGame::tick() {
  if (!handleEvents()) return false;
  if (inBackground_) {
    SDL_WaitEventTimeout(nullptr, 100);  // no drawing in the background
    pacer_->resume();
    return true;
  }
  return frame(pacer_->beginFrame());
}

// Game time runs step by step whatever the drawing costs, so the picture is the same on a slow
// machine as on a fast one. Pictures on the way only show progress, so there are fewer of them.
void WindowGame::playToScreenshot() {
  constexpr long kStepsPerPicture = 6;
  const long due = std::lround(options_.screenshotAfter / FramePacer::kStep);
  for (long taken = 0; taken < due; taken += kStepsPerPicture) {
    if (!handleEvents() || !frame(static_cast<int>(std::min(kStepsPerPicture, due - taken)))) break;
  }
  painter_.setTextScale(platform::presentationSettings().textScale());
  painter_.paint(session_.engine().scene());
  platform::sdl::writePng(*options_.screenshot, window_.readBackBuffer());
}

platform::sdl::PictureFeel WindowGame::pictureFeel(double at) {
  const platform::sdl::PointerRouter& pointer = input_.pointer();
  if (pointer.presses() != buttonPresses_) {
    buttonPresses_ = pointer.presses();
    feel_.pressed(pointer.lastControl(), at);
  }
  platform::sdl::PictureFeel feel = feel_.feel(at, pointer.holdingControl());
  feel.alsoPressed = input_.otherFingersControls();
  // Taken after this picture's feel, so the hit's own frame is painted before the hold begins.
  feel_.take(platform::screenFeel().take(), at);
  return feel;
}

// A turned phone or a resized window lays the widgets out again at once, before the frame's input.
void WindowGame::followWindowShape() {
  int width = 0, height = 0;
  window_.windowSize(width, height);
  engine::setScreenShape(static_cast<float>(width), static_cast<float>(height));
}

bool WindowGame::frame(int steps) {
  const double start = now();
  platform::advertCoversPicture() = overlay_.viewOpen();
  // A held picture stays on screen unpainted while the steps run on, and is no frame of the log:
  // the frame that showed it lasts the longer there. The wait stands in for the swap's pacing.
  // The replay's frames take no steps: the game's clock waits for it.
  const bool replaying = replay_.showing(start);
  if (!replaying && feel_.holding(start)) {
    for (int i = 0; i < steps; ++i) {
      if (!step()) return false;
    }
    replay_.afterSteps(session_.engine().scene(), engine::Time::unscaledTime(), now());
#ifndef __EMSCRIPTEN__
    // A page's animation frames pace it there; a wait would only spin the browser's one thread.
    SDL_Delay(static_cast<Uint32>(FramePacer::kStep * 1000.0));
#endif
    return true;
  }
  if (fpsLog_) fpsLog_->beginFrame(start);
  frameTimes_.beginFrame(start);
  physicsTimer_.take();
  for (int i = 0; i < steps && !replaying; ++i) {
    if (!step()) return false;
  }
  if (!replaying) replay_.afterSteps(session_.engine().scene(), engine::Time::unscaledTime(), now());
  FrameParts parts;
  parts.physics = physicsTimer_.take();
  const double painting = now();
  parts.update = painting - start - parts.physics;
  const engine::Scene* scene = session_.engine().scene();
  if (replaying) {
    painter_.paint(replay_.picture(painting), replay_.camera(painting), replay_.marks(painting));
  } else {
    painter_.setTextScale(platform::presentationSettings().textScale());
    painter_.paint(scene, pictureFeel(painting), frameTimes_.items());
  }
  const double swapping = now();
  window_.swap();
  parts.draw = swapping - painting;
  parts.swap = now() - swapping;
  if (fpsLog_) fpsLog_->endFrame(scene ? std::string_view(scene->name()) : std::string_view(), parts);
  frameTimes_.endFrame(parts);
  return true;
}

}  // namespace app
