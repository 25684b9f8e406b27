// The window game's frame rate, as a player without a graphics card sees it: the game runs under
// Xvfb with Mesa's software renderer and the frame log (--fps-log) gives the median frame time of
// the frames of one scene: a duel the autoplayer plays, and the driving stage, the main menu and the
// showroom each left to run for ten seconds (the stage's traffic, lights and pendulum going). Once with all
// of the renderer's threads, once with two (LP_NUM_THREADS=2), as on a small machine. Skips without Xvfb.
//
// The game binary is found beside this program's folder (build/<preset>/slapduel); the
// SLAPDUEL_BINARY environment variable overrides that.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/TempStore.h"

namespace {

namespace fs = std::filesystem;

fs::path gameBinary() {
  if (const char* given = std::getenv("SLAPDUEL_BINARY")) return given;
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "slapduel";
}

bool onPath(const char* program) {
  return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

// One scene's frames of an --fps-log file: each column, and the peak memory comment.
struct SceneFrames {
  std::vector<double> frame, update, physics, draw, swap;
  double peakKb = 0.0;
};

SceneFrames readLog(const fs::path& file, const std::string& scenePrefix) {
  SceneFrames out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    if (line.starts_with("# peak_rss_kb ")) {
      std::string hash, key;
      fields >> hash >> key >> out.peakKb;
      continue;
    }
    if (line.starts_with("#")) continue;
    long number = 0;
    std::string scene;
    double f = 0, u = 0, p = 0, d = 0, s = 0;
    if (!(fields >> number >> scene >> f >> u >> p >> d >> s)) continue;
    if (!scene.starts_with(scenePrefix)) continue;
    out.frame.push_back(f);
    out.update.push_back(u);
    out.physics.push_back(p);
    out.draw.push_back(d);
    out.swap.push_back(s);
  }
  return out;
}

// How the game is started for a measurement, and whose frames count.
struct Run {
  const char* arguments;  // after the binary
  const char* scenePrefix;
  const char* what;  // for the message when it played nothing
  int seconds;       // then it is closed, as a player would close the window
};

// Arg: LP_NUM_THREADS, or 0 for the renderer's own choice (all threads).
void measure(benchmark::State& state, const Run& run) {
  if (!onPath("xvfb-run") || !onPath("Xvfb")) {
    state.SkipWithError("skipped: Xvfb is not installed (xvfb-run, Xvfb)");
    return;
  }
  const fs::path binary = gameBinary();
  if (!fs::exists(binary)) {
    state.SkipWithError(("skipped: no game binary at " + binary.string()).c_str());
    return;
  }
  const int threads = static_cast<int>(state.range(0));
  double loadAtStart = 0.0;
  SceneFrames frames;
  for (auto _ : state) {
    platform::TempStore store;
    const fs::path log = store.file().parent_path() / "frames.log";
    std::string command = "xvfb-run -a -s '-screen 0 1280x1024x24' env";
    if (threads > 0) command += " LP_NUM_THREADS=" + std::to_string(threads);
    command += " timeout -s INT " + std::to_string(run.seconds) + " '" + binary.string() + "' " +
               run.arguments + " --seed 1 --store '" + store.file().string() + "' --fps-log '" +
               log.string() + "' >/dev/null 2>&1";
    getloadavg(&loadAtStart, 1);
    const auto begin = std::chrono::steady_clock::now();
    std::system(command.c_str());
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    frames = readLog(log, run.scenePrefix);
    if (frames.frame.empty()) {
      state.SkipWithError((std::string("the window game did not play ") + run.what + ": " + command).c_str());
      return;
    }
  }
  const double frameMs = median(frames.frame);
  state.counters["fps"] = 1000.0 / frameMs;
  state.counters["frame_ms"] = frameMs;
  state.counters["update_ms"] = median(frames.update);
  state.counters["physics_ms"] = median(frames.physics);
  state.counters["draw_ms"] = median(frames.draw);
  state.counters["swap_ms"] = median(frames.swap);
  state.counters["frames"] = static_cast<double>(frames.frame.size());
  state.counters["peak_MB"] = frames.peakKb / 1024.0;
  state.counters["load_1min"] = loadAtStart;
}

void BM_WindowDuelFramesPerSecond(benchmark::State& state) {
  measure(state, {"--autoplay 1", "GamePlay", "a duel", 300});  // the autoplayer ends it
}
void BM_WindowStageFramesPerSecond(benchmark::State& state) {
  measure(state, {"--scene Stage", "Stage", "the stage", 10});
}
void BM_WindowMenuFramesPerSecond(benchmark::State& state) {
  measure(state, {"--scene MainMenu", "MainMenu", "the main menu", 10});
}
void BM_WindowShowroomFramesPerSecond(benchmark::State& state) {
  measure(state, {"--scene CarSelection", "CarSelection", "the showroom", 10});
}

// Each runs the game once, with all threads and with two.
void oncePerThreadCount(benchmark::internal::Benchmark* b) {
  b->ArgName("lp_threads")->Arg(0)->Arg(2)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
}
BENCHMARK(BM_WindowDuelFramesPerSecond)->Apply(oncePerThreadCount);
BENCHMARK(BM_WindowStageFramesPerSecond)->Apply(oncePerThreadCount);
BENCHMARK(BM_WindowMenuFramesPerSecond)->Apply(oncePerThreadCount);
BENCHMARK(BM_WindowShowroomFramesPerSecond)->Apply(oncePerThreadCount);

}  // namespace
