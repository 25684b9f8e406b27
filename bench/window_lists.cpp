// What the window gathers from the duel scene each frame before it draws: the shapes and lights
// of the 3D pass and the widgets of the UI pass. Both run once per drawn frame.
#include <benchmark/benchmark.h>

#include "app/GameSession.h"
#include "platform/TempStore.h"
#include "platform/sdl/Camera.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/WidgetList.h"
#include "scenes/registry/SceneList.h"

namespace {

// A duel a few seconds in: fighters posed, duel screen up.
struct Duel {
  platform::TempStore store;
  app::GameSession session{{store.file(), scenes::gameScenes(), 1}};
  Duel() {
    session.engine().scenes().loadScene("GamePlay");
    for (int i = 0; i < 180; ++i) session.frame();
  }
  const engine::Scene& scene() { return *session.engine().scene(); }
};

void BM_CollectDuelShapes(benchmark::State& state) {
  Duel duel;
  std::vector<platform::sdl::SolidDraw> solids;
  std::vector<platform::sdl::LightDraw> lights;
  for (auto _ : state) {
    solids.clear();
    lights.clear();
    platform::sdl::collectSolids(duel.scene(), solids);
    const platform::sdl::CameraView camera = platform::sdl::sceneCamera(duel.scene());
    platform::sdl::collectLights(duel.scene(), camera.eye, camera.forward, 8, lights);
    benchmark::DoNotOptimize(solids.data());
  }
  state.counters["shapes"] = static_cast<double>(solids.size());
}
BENCHMARK(BM_CollectDuelShapes);

void BM_CollectDuelWidgets(benchmark::State& state) {
  Duel duel;
  std::vector<platform::sdl::UiItem> items;
  for (auto _ : state) {
    items.clear();
    platform::sdl::collectWidgets(duel.scene(), items);
    benchmark::DoNotOptimize(items.data());
  }
  state.counters["items"] = static_cast<double>(items.size());
}
BENCHMARK(BM_CollectDuelWidgets);

}  // namespace
