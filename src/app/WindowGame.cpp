#include "app/WindowGame.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "app/Portraits.h"
#include "app/ReplayInputs.h"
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
  if (run.replay) return replayAdTimings(*run.replay);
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
                .device = run.replay ? static_cast<platform::DeviceServices*>(&filmDevice_) : &device_,
                .ads = &network_,
                .mixer = opened(mixer_),
                .physics = timedPhysics(platform::makeBulletWorld, physicsTimer_)}),
      overlay_(network_),
      painter_(window_, &overlay_),
      input_(window_, session_.engine().scenes(), &overlay_),
      replay_(!run.autoplayDuels && !run.screenshot && !run.replay) {
  if (run.replay) runner_.emplace(session_, network_);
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
  if (options_.keepDuelsIn) watchAgain_.emplace(*options_.keepDuelsIn / "last-duel.replay");
  if (options_.record || options_.keepDuelsIn) {
    const std::filesystem::path file =
        options_.record ? *options_.record : *options_.keepDuelsIn / "session.replay";
    recorder_.emplace(file.string(), session_, *options_.seed, autoplayer_ ? "autoplay" : "window");
    input_.canvas().setListener([this](std::string_view words) { session_.noteInput(words); });
  }
  if (options_.replay) {
    // Its first step starts the game; the window's inputs it recorded go in where the window's go.
    player_.emplace(*options_.replay, session_, *runner_, input_.canvas());
    while (player_->frame() < options_.replay->watchFrom && player_->step()) {
    }
  } else if (options_.scene) {
    session_.noteInput("open " + *options_.scene);
    session_.open(*options_.scene);
  } else {
    session_.noteInput("boot");
    session_.boot();
  }
  pacer_.emplace(&WindowGame::now);
}

bool WindowGame::finish() {
  if (fpsLog_) fpsLog_->finish(now());
  if (recorder_) recorder_->finish();
  return session_.saveOnExit();
}

double WindowGame::now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

bool WindowGame::step() {
  if (autoplayer_) return autoplayer_->step();
  if (player_) {
    // At its end the film stays on its last picture until the viewer leaves.
    if (!player_->step() && filmVerdict_.empty())
      filmVerdict_ = player_->verdict().value_or("the end of the recording: it played as recorded");
    return true;
  }
  session_.frame();
  return true;
}

// While the replay shows, the press that skips it goes no further; nor does one on the offer to
// watch the duel again.
platform::sdl::InputOutcome WindowGame::pollInput() {
  const bool replaying = replay_.showing(now());
  if (!replaying && !watchAgain_) return input_.poll();
  platform::sdl::InputOutcome outcome;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (replaying && replay_.takes(event)) continue;
    if (watchAgain_ && watchAgain_->takes(event, metrics())) continue;
    input_.handle(event, outcome);
  }
  if (!replaying) input_.pollSensors();
  return outcome;
}

platform::sdl::WindowMetrics WindowGame::metrics() const {
  platform::sdl::WindowMetrics m;
  window_.windowSize(m.windowWidth, m.windowHeight);
  window_.drawableSize(m.drawableWidth, m.drawableHeight);
  return m;
}

void WindowGame::afterSteps() {
  const engine::Scene* scene = session_.engine().scene();
  replay_.afterSteps(scene, engine::Time::unscaledTime(), now());
  if (watchAgain_ && recorder_) {
    watchAgain_->afterSteps(scene, session_.engine().scenes().sceneSerial(), session_.frames(), *recorder_,
                            overlay_.viewOpen());
  }
}

// The film takes the viewer's keys and clicks, and nothing else of the window reaches its game:
// only the window's close and F3 count.
platform::sdl::InputOutcome WindowGame::pollFilmInput() {
  platform::sdl::InputOutcome outcome;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (film_.takes(event)) continue;
    outcome.quit = outcome.quit || event.type == SDL_QUIT;
    outcome.frameTimesKey =
        outcome.frameTimesKey || (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F3);
  }
  outcome.quit = outcome.quit || film_.quitAsked();
  return outcome;
}

bool WindowGame::handleEvents() {
  // A film keeps the layout of the screen it was recorded on.
  if (!player_) followWindowShape();
  const platform::sdl::InputOutcome outcome = player_ ? pollFilmInput() : pollInput();
  if (outcome.enteringBackground) {
    session_.noteInput("background");
    session_.saveOnExit();
    inBackground_ = true;
  }
  if (outcome.backInForeground) inBackground_ = false;
  if (outcome.frameTimesKey) frameTimes_.toggle();
  return !outcome.quit && !platform::device().quitRequested();
}

bool WindowGame::tick() {
  // The film of the last duel has a window of its own; this one waits, unpainted, until it closes.
  if (watchAgain_ && watchAgain_->watching()) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) return false;
    }
    SDL_WaitEventTimeout(nullptr, 100);
    pacer_->resume();
    return true;
  }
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
  if (player_) {
    paintFilm(session_.engine().scene());
  } else {
    painter_.paint(session_.engine().scene());
  }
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

// The film from the free camera sees the scene's shapes only: its widgets belong to the screen
// the game shows, not to a view from anywhere.
void WindowGame::paintFilm(const engine::Scene* scene) {
  const auto film = film_.marks(player_->frame(), player_->lastFrame(), filmVerdict_);
  const auto times = frameTimes_.items();
  onTop_.assign(film.begin(), film.end());
  onTop_.insert(onTop_.end(), times.begin(), times.end());
  const std::span<const platform::sdl::UiItem> marks = onTop_;
  platform::sdl::CameraView view;
  if (film_.freeCamera(scene, view)) {
    constexpr std::size_t kLights = 8;  // the renderer's most
    platform::sdl::poseScene(*scene, view.eye, view.forward, kLights, filmPicture_);
    painter_.paint(filmPicture_, view, marks);
  } else {
    painter_.setTextScale(platform::presentationSettings().textScale());
    painter_.paint(scene, {}, marks);
  }
  if (!film_.takePhoto()) return;
  const std::string photo = "slapduel-photo-" + std::to_string(player_->frame()) + ".png";
  platform::sdl::writePng(photo, window_.readBackBuffer());
  std::fprintf(stderr, "slapduel: photo %s\n", photo.c_str());
}

// A turned phone or a resized window lays the widgets out again at once, before the frame's input.
void WindowGame::followWindowShape() {
  int width = 0, height = 0;
  window_.windowSize(width, height);
  const engine::ScreenShape& shape = engine::screenShape();
  if (static_cast<int>(shape.width) == width && static_cast<int>(shape.height) == height) return;
  session_.noteInput(screenWords({static_cast<float>(width), static_cast<float>(height)}));
  engine::setScreenShape(static_cast<float>(width), static_cast<float>(height));
}

bool WindowGame::frame(int steps) {
  if (player_) steps = film_.steps(steps);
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
    afterSteps();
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
  if (!replaying) afterSteps();
  FrameParts parts;
  parts.physics = physicsTimer_.take();
  const double painting = now();
  parts.update = painting - start - parts.physics;
  const engine::Scene* scene = session_.engine().scene();
  if (replaying) {
    painter_.paint(replay_.picture(painting), replay_.camera(painting), replay_.marks(painting));
  } else if (player_) {
    paintFilm(scene);
  } else {
    painter_.setTextScale(platform::presentationSettings().textScale());
    onTop_.clear();
    if (watchAgain_) onTop_.insert(onTop_.end(), watchAgain_->items().begin(), watchAgain_->items().end());
    const auto times = frameTimes_.items();
    onTop_.insert(onTop_.end(), times.begin(), times.end());
    painter_.paint(scene, pictureFeel(painting), onTop_);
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
