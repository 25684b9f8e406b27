// The duel's fourteen portraits as the window renders them at its start: each look's fighter built
// in a scene of its own and drawn into an offscreen picture, finished on the GL (glFinish) so that
// a software renderer's drawing is counted. The first round also parses the animation files, which
// the game's scenes would otherwise parse; later rounds find them cached. Skips without a display.
//   xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/bench_portraits
#include "app/Portraits.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/sdl/FramePainter.h"
#include "platform/sdl/Window.h"
#include "scenes/registry/GameTypes.h"

namespace {

void BM_KeepFourteenPortraits(benchmark::State& state) {
  std::unique_ptr<platform::sdl::Window> window;
  try {
    window = std::make_unique<platform::sdl::Window>(
        platform::sdl::WindowOptions{.width = 1280, .height = 720, .hidden = true});
  } catch (const std::exception& e) {
    state.SkipWithError((std::string("skipped: ") + e.what()).c_str());
    return;
  }
  registerGameTypes();
  platform::sdl::FramePainter painter(*window, nullptr);
  for (auto _ : state) {
    app::keepPortraits(painter);
    glFinish();
  }
}
BENCHMARK(BM_KeepFourteenPortraits)->Unit(benchmark::kMillisecond);

}  // namespace
