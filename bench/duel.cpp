// The duel headless: one frame of a gameplay scene while the fighters exchange slaps, and whole
// duels played by the autoplayer against the clock, as the headless front door plays them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <fstream>

#include "app/Autoplay.h"
#include "app/GameSession.h"
#include "app/SceneQuery.h"
#include "app/TraceWriter.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "platform/Device.h"
#include "platform/TempStore.h"
#include "platform/ads/SimulatedAdNetwork.h"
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

// As `slapduel --autoplay N --seed 7` plays: the headless device, the simulated advert network
// (revive offers fill) and the trace written, here to /dev/null. realtime_ratio is game seconds
// per wall second over the whole run, boot and scene loads included; the store's syncs wait on the
// disk, so cpu_ratio (game seconds per second of the process's CPU time) is the steadier figure
// on a busy machine.
void BM_WholeDuelsByAutoplay(benchmark::State& state) {
  const int duels = static_cast<int>(state.range(0));
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  double cpuSeconds = 0.0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    const std::clock_t cpuBegin = std::clock();
    platform::TempStore store;
    platform::SimulatedAdNetwork ads;
    platform::HeadlessDevice device;
    app::GameSession session({.storeFile = store.file(),
                              .scenes = scenes::gameScenes(),
                              .seed = 7,
                              .device = &device,
                              .ads = &ads});
    std::ofstream discard("/dev/null");
    app::TraceWriter trace(discard);
    app::AutoPlayer player(session, duels, 7);
    player.run();
    gameSeconds += engine::Time::unscaledTime();
    cpuSeconds += static_cast<double>(std::clock() - cpuBegin) / CLOCKS_PER_SEC;
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  state.counters["realtime_ratio"] = gameSeconds / wallSeconds;
  state.counters["cpu_ratio"] = gameSeconds / cpuSeconds;
}
BENCHMARK(BM_WholeDuelsByAutoplay)
    ->Arg(1)
    ->Arg(10)
    ->ArgName("duels")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
