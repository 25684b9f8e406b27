// Building the game's scenes: what a load costs, the three duel rooms with their fourteen fighters
// above all, since the character selection and every restart pay it behind the loading overlay;
// and a frame of a duel, of the main menu and of the character screen.
#include <benchmark/benchmark.h>

#include <string>

#include "app/GameSession.h"
#include "app/SceneQuery.h"
#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "platform/TempStore.h"
#include "scenes/registry/GameTypes.h"
#include "scenes/registry/SceneList.h"

namespace {

// Builds the scene at list position `range(0)` and swaps it in, replacing the one before.
void BM_LoadScene(benchmark::State& state) {
  registerGameTypes();
  platform::TempStore store;
  app::GameSession session({store.file(), scenes::gameScenes(), 1});
  auto& scenes = session.engine().scenes();
  const std::string name = scenes.sceneList()[static_cast<std::size_t>(state.range(0))].name;
  for (auto _ : state) {
    scenes.loadScene(name);
    session.engine().settle();
    benchmark::DoNotOptimize(session.engine().scene());
  }
  state.SetLabel(name);
}
BENCHMARK(BM_LoadScene)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// A frame of a scene at rest a second after it loaded: its start steps and slide-ins are behind
// it, nothing is pressed. A menu frame should cost no more than a duel's.
void BM_IdleFrame(benchmark::State& state, const char* sceneName) {
  registerGameTypes();
  platform::TempStore store;
  app::GameSession session({store.file(), scenes::gameScenes(), 1});
  session.engine().scenes().loadScene(sceneName);
  for (int i = 0; i < 60; ++i) session.frame();
  for (auto _ : state) session.frame();
}
BENCHMARK_CAPTURE(BM_IdleFrame, Duel, "GamePlay")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_IdleFrame, MainMenu, "MainMenu")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_IdleFrame, CharacterScreen, "CarSelection")->Unit(benchmark::kMicrosecond);

// A frame in which the player steps to the next character, back again from the last: the model
// on the stand changes within the frame.
void BM_CharacterSwitchFrame(benchmark::State& state) {
  registerGameTypes();
  platform::TempStore store;
  app::GameSession session({store.file(), scenes::gameScenes(), 1});
  session.engine().scenes().loadScene("CarSelection");
  for (int i = 0; i < 60; ++i) session.frame();
  engine::Behaviour& screen = *app::findBehaviour(*session.engine().scene(), "CarSelectionScript");
  const engine::BoundCall next(screen, "NextCar");
  const engine::BoundCall previous(screen, "PreviousCar");
  int step = 0;
  for (auto _ : state) {
    (step++ / 6 % 2 == 0 ? next : previous)();
    session.frame();
  }
}
BENCHMARK(BM_CharacterSwitchFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
