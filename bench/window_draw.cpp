// One picture of a duel in a window, drawn and swapped, on whatever GL the display gives: under
// Xvfb that is Mesa's software renderer, whose threads do the drawing at the swap. The duel is
// the autoplayer's, a few seconds in (the objective dialog closed, the fighters exchanging
// slaps); the argument seeds the game, which picks the room. Besides the time per picture it
// counts the CPU time of all the process's threads per picture. Skips without a display.
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/release/bench/bench_window_draw
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <string>

#include "app/Autoplay.h"
#include "app/GameSession.h"
#include "engine/Scene.h"
#include "platform/TempStore.h"
#include "platform/sdl/FramePainter.h"
#include "platform/sdl/Window.h"
#include "scenes/registry/SceneList.h"

namespace {

double processCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_PaintDuelPicture(benchmark::State& state) {
  std::unique_ptr<platform::sdl::Window> window;
  try {
    window =
        std::make_unique<platform::sdl::Window>(platform::sdl::WindowOptions{.width = 1280, .height = 720});
  } catch (const std::exception& e) {
    state.SkipWithError((std::string("skipped: ") + e.what()).c_str());
    return;
  }
  const auto seed = static_cast<std::uint64_t>(state.range(0));
  platform::TempStore store;
  app::GameSession session({store.file(), scenes::gameScenes(), seed});
  app::AutoPlayer player(session, 1000, seed);
  session.boot();
  const auto inDuel = [&] {
    return session.engine().scene() && session.engine().scene()->name().starts_with("GamePlay");
  };
  while (!inDuel()) player.step();
  for (int i = 0; i < 60 * 6; ++i) player.step();
  platform::sdl::FramePainter painter(*window, nullptr);
  for (int i = 0; i < 5; ++i) {  // warm: text textures, the driver's shader variants
    painter.paint(session.engine().scene());
    window->swap();
  }
  const double cpuBefore = processCpuSeconds();
  for (auto _ : state) {
    painter.paint(session.engine().scene());
    window->swap();
  }
  const auto frames = static_cast<double>(state.iterations());
  // Every thread's time, the renderer's included: less swayed by other work on the machine than
  // the wall time is.
  state.counters["cpu_ms"] = (processCpuSeconds() - cpuBefore) * 1000.0 / frames;
  state.SetLabel(session.engine().scene()->name());
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PaintDuelPicture)
    ->ArgName("seed")
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
