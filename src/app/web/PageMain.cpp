// The game on a web page (index.html): the window game driven one pass per animation frame by
// the browser, its trace on standard output (the browser's console), its progress in the page's
// IndexedDB.
// main() returns at once and the runtime stays (EXIT_RUNTIME=0): everything lives on the heap.
#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/TraceWriter.h"
#include "app/WindowGame.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "platform/PrefsStore.h"
#include "platform/sdl/WidgetPlace.h"
#include "platform/web/Page.h"
#include "platform/web/PersistentFiles.h"

namespace {

constexpr const char* kPersistentFolder = "/persist";
constexpr const char* kStoreFile = "/persist/progress.db";

struct Page {
  std::optional<app::TraceWriter> trace;
  std::unique_ptr<app::WindowGame> game;
  bool drawn = false;
  std::string answer;  // what the last query handed to JavaScript points into
};

Page& page() {
  static Page* const instance = new Page;  // never destroyed: the runtime outlives main()
  return *instance;
}

void closePage(const std::string& failure) {
  emscripten_cancel_main_loop();
  Page& p = page();
  if (p.game) p.game->finish();
  p.game.reset();
  platform::web::gameEnded(failure);
}

bool openGame(Page& p) {
  try {
    app::WindowRun run;
    run.storeFile = kStoreFile;
    p.game = std::make_unique<app::WindowGame>(run);
    p.game->start();
    return true;
  } catch (const std::exception& e) {
    std::cerr << "slapduel: " << e.what() << '\n';
    p.game.reset();
    closePage(e.what());
    return false;
  }
}

// One animation frame. The game opens only once the browser has handed back the kept files.
void frame(void*) {
  Page& p = page();
  if (!p.game) {
    if (!platform::web::persistentFilesReady() || !openGame(p)) return;
  }
  if (!p.game->tick()) {
    closePage("");
    return;
  }
  if (!p.drawn) {
    p.drawn = true;
    platform::web::firstFrameDrawn();
  }
}

}  // namespace

// The page's hooks, called from JavaScript (Module.ccall); see web/README.md.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* slapduel_widget_rect(const char* name) {
  Page& p = page();
  p.answer.clear();
  const engine::Scene* scene = p.game ? p.game->session().engine().scene() : nullptr;
  if (!scene) return p.answer.c_str();
  platform::sdl::WindowMetrics metrics;
  p.game->window().windowSize(metrics.windowWidth, metrics.windowHeight);
  p.game->window().drawableSize(metrics.drawableWidth, metrics.drawableHeight);
  const auto place = platform::sdl::widgetInWindow(*scene, name, metrics);
  if (!place) return p.answer.c_str();
  const platform::web::PagePoint origin = platform::web::canvasOrigin();
  char json[160];
  std::snprintf(json, sizeof json, "{\"x\":%.2f,\"y\":%.2f,\"w\":%.2f,\"h\":%.2f}", origin.x + place->x,
                origin.y + place->y, place->width, place->height);
  p.answer = json;
  return p.answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* slapduel_scene() {
  Page& p = page();
  const engine::Scene* scene = p.game ? p.game->session().engine().scene() : nullptr;
  p.answer = scene ? scene->name() : "";
  return p.answer.c_str();
}

// The browser's back gesture, as Android's back key is: the game hears it in its next frame.
EMSCRIPTEN_KEEPALIVE void slapduel_back_key() {
  if (page().game) engine::Input::queueBackKey();
}

}  // extern "C"

int main() {
  Page& p = page();
  p.trace.emplace(std::cout);
  platform::web::mountPersistentFiles(kPersistentFolder);
  // Each write the store makes durable goes on to the browser, so a closed tab keeps it.
  platform::PrefsStore::setWriteListener([](const std::filesystem::path&) { platform::web::persistFiles(); });
  emscripten_set_main_loop_arg(frame, nullptr, 0, 0);
  return 0;
}
