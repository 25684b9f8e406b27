// The window game's frame rate in a duel, as a player without a graphics card sees it: the game
// runs under Xvfb with Mesa's software renderer, the autoplayer plays one duel, and the frame log
// (--fps-log) gives the median frame time of the duel's frames. Once with all of the renderer's
// threads, once with two (LP_NUM_THREADS=2), as on a small machine. Skips without Xvfb.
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

// The duel's frames of an --fps-log file: medians of each column, and the peak memory comment.
struct DuelFrames {
  std::vector<double> frame, update, physics, draw, swap;
  double peakKb = 0.0;
};

DuelFrames readLog(const fs::path& file) {
  DuelFrames out;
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
    if (!scene.starts_with("GamePlay")) continue;  // the duel rooms
    out.frame.push_back(f);
    out.update.push_back(u);
    out.physics.push_back(p);
    out.draw.push_back(d);
    out.swap.push_back(s);
  }
  return out;
}

// Arg: LP_NUM_THREADS, or 0 for the renderer's own choice (all threads).
void BM_WindowDuelFramesPerSecond(benchmark::State& state) {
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
  DuelFrames frames;
  for (auto _ : state) {
    platform::TempStore store;
    const fs::path log = store.file().parent_path() / "frames.log";
    std::string command = "xvfb-run -a -s '-screen 0 1280x1024x24' env";
    if (threads > 0) command += " LP_NUM_THREADS=" + std::to_string(threads);
    command += " timeout 300 '" + binary.string() + "' --autoplay 1 --seed 1 --store '" +
               store.file().string() + "' --fps-log '" + log.string() + "' >/dev/null 2>&1";
    getloadavg(&loadAtStart, 1);
    const auto begin = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    frames = readLog(log);
    if (status != 0 || frames.frame.empty()) {
      state.SkipWithError(("the window game did not play a duel: " + command).c_str());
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
  state.counters["duel_frames"] = static_cast<double>(frames.frame.size());
  state.counters["peak_MB"] = frames.peakKb / 1024.0;
  state.counters["load_1min"] = loadAtStart;
}
BENCHMARK(BM_WindowDuelFramesPerSecond)
    ->ArgName("lp_threads")
    ->Arg(0)
    ->Arg(2)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
