// Building the game's scenes: what a load costs, the three duel rooms with their fourteen fighters
// above all, since the character selection and every restart pay it behind the loading overlay;
// and a frame of a duel and of the character screen.
#include <benchmark/benchmark.h>

#include <string>

#include "app/GameSession.h"
#include "app/SceneQuery.h"
#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "platform/TempStore.h"
#include "scenes/GameTypes.h"
#include "scenes/SceneList.h"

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

// A frame of a duel in its first second: the start steps are behind it, nothing is pressed.
void BM_IdleDuelFrame(benchmark::State& state) {
  registerGameTypes();
  platform::TempStore store;
  app::GameSession session({store.file(), scenes::gameScenes(), 1});
  session.engine().scenes().loadScene("GamePlay");
  for (int i = 0; i < 30; ++i) session.frame();
  for (auto _ : state) session.frame();
}
BENCHMARK(BM_IdleDuelFrame)->Unit(benchmark::kMicrosecond);

// A frame of the character screen at rest, its slide-in done: a menu frame should cost no more
// than a duel's.
void BM_IdleCharacterScreenFrame(benchmark::State& state) {
  registerGameTypes();
  platform::TempStore store;
  app::GameSession session({store.file(), scenes::gameScenes(), 1});
  session.engine().scenes().loadScene("CarSelection");
  for (int i = 0; i < 60; ++i) session.frame();
  for (auto _ : state) session.frame();
}
BENCHMARK(BM_IdleCharacterScreenFrame)->Unit(benchmark::kMicrosecond);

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
