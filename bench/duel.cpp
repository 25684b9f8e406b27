// The duel headless: one frame of a gameplay scene while the fighters exchange slaps, and whole
// duels played by the autoplayer against the clock.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/Autoplay.h"
#include "app/GameSession.h"
#include "app/SceneQuery.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "platform/TempStore.h"
#include "scenes/registry/SceneList.h"

namespace {

void BM_GameplayFrameDuringExchange(benchmark::State& state) {
  platform::TempStore store;
  app::GameSession session({store.file(), scenes::gameScenes(), 1});
  app::AutoPlayer player(session, 1000, 1);
  session.boot();
  // Into the first duel, and a few exchanges in.
  while (!session.engine().scene() || session.engine().scene()->name().rfind("GamePlay", 0) != 0)
    player.step();
  for (int i = 0; i < 60 * 4; ++i) player.step();
  for (auto _ : state) player.step();
}
BENCHMARK(BM_GameplayFrameDuringExchange)->Unit(benchmark::kMicrosecond);

void BM_WholeDuelsByAutoplay(benchmark::State& state) {
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  for (auto _ : state) {
    platform::TempStore store;
    app::GameSession session({store.file(), scenes::gameScenes(), 7});
    app::AutoPlayer player(session, 1, 7);
    const auto begin = std::chrono::steady_clock::now();
    player.run();
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    gameSeconds += engine::Time::unscaledTime();
  }
  state.counters["times_real_time"] = gameSeconds / wallSeconds;
}
BENCHMARK(BM_WholeDuelsByAutoplay)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
