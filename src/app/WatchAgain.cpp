#include "app/WatchAgain.h"

#include <SDL.h>
#include <sys/wait.h>

#ifndef __EMSCRIPTEN__
#include <spawn.h>
#endif

#include <cstdio>
#include <string>

#include "app/ReplayRecorder.h"
#include "app/SceneQuery.h"
#include "engine/Scene.h"

#ifndef __EMSCRIPTEN__
extern char** environ;
#endif

namespace app {
namespace {

using platform::sdl::UiItem;

}  // namespace

// The film as a program of its own. A page has no second window to open, so the browser's game
// never offers it.
pid_t WatchAgain::openFilm(const std::filesystem::path& file) {
#ifdef __EMSCRIPTEN__
  (void)file;
  return 0;
#else
  std::string program = "slapduel", replay = "--replay", path = file.string(), window = "--window";
  char* argv[] = {program.data(), replay.data(), path.data(), window.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv, environ) != 0) {
    std::fprintf(stderr, "slapduel: cannot open the film of %s\n", path.c_str());
    return 0;
  }
  return pid;
#endif
}

WatchAgain::~WatchAgain() {
  if (film_ > 0) waitpid(film_, nullptr, WNOHANG);
}

void WatchAgain::afterSteps(const engine::Scene* scene, std::uint64_t sceneSerial, long frame,
                            const ReplayRecorder& recorder, bool advertShown) {
  engine::Behaviour* gameOver = scene ? findBehaviour(*scene, "GameOverScript") : nullptr;
  if (sceneSerial != serial_) {
    serial_ = sceneSerial;
    duelStart_ = scene && findBehaviour(*scene, "GamePlay_Script") ? frame : -1;
    kept_ = false;
  }
  const bool ended = duelStart_ >= 0 && gameOver &&
                     (isShown(*gameOver, "gameWin_Dialog") || isShown(*gameOver, "gameOver_Dialog"));
  if (ended && !kept_) kept_ = recorder.snapshot(file_, duelStart_);
  offered_ = ended && kept_ && !advertShown;
#ifdef __EMSCRIPTEN__
  offered_ = false;
#endif
  items_.clear();
  if (!offered_) return;
  static constexpr std::string_view kLabel = "WATCH AGAIN";
  items_.push_back({.rect = kControl, .color = {0.12f, 0.14f, 0.22f, 0.92f}});
  items_.push_back({.kind = UiItem::Kind::Text,
                    .rect = kControl,
                    .color = {1.0f, 0.78f, 0.2f, 1.0f},
                    .text = kLabel,
                    .fontSize = 30});
}

bool WatchAgain::takes(const SDL_Event& event, const platform::sdl::WindowMetrics& metrics) {
  if (!offered_ || film_ > 0) return false;
  std::pair<float, float> drawable;
  if (event.type == SDL_MOUSEBUTTONDOWN && event.button.which != SDL_TOUCH_MOUSEID) {
    drawable = metrics.toDrawable(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
  } else if (event.type == SDL_FINGERDOWN) {
    drawable = metrics.fingerToDrawable(event.tfinger.x, event.tfinger.y);
  } else {
    return false;
  }
  const platform::sdl::Viewport picture = metrics.picture();
  if (!picture.contains(drawable.first, drawable.second)) return false;
  const auto [x, y] = picture.toReference(drawable.first, drawable.second);
  if (!kControl.contains(x, y)) return false;
  film_ = opener_(file_);
  return true;
}

bool WatchAgain::watching() {
  if (film_ <= 0) return false;
  if (waitpid(film_, nullptr, WNOHANG) == film_) film_ = 0;
  return film_ > 0;
}

}  // namespace app
