// The memory soak: the headless game through many rounds of one cycle script (main menu, level
// selection, character screen, duel, driving stage and back), with the process's resident memory
// read after every cycle. Whatever lives as long as the process must not grow with the cycles:
// the run fails when it ends more than the bound above the memory it had at 15 % of the run, by
// which time every scene has been built a few times over and the heap has found its size.
//
//   memory_soak --cycle FILE [--cycles N] [--seed N] [--bound-kib N]
//
// Under AddressSanitizer freed blocks wait in quarantine, so resident memory says nothing there:
// the run goes through its cycles (for the sanitizers' own checks) and holds no bound.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "ResidentSize.h"
#include "app/GameSession.h"
#include "app/ScenarioRunner.h"
#include "app/Script.h"
#include "common/WholeNumber.h"
#include "platform/Device.h"
#include "platform/TempStore.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "scenes/registry/SceneList.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kQuarantinedHeap = true;
#else
constexpr bool kQuarantinedHeap = false;
#endif

// The cycle script starts in the main menu: the splash hands over to it within two seconds.
constexpr const char* kStart = "boot\nrun 2\n";

struct Options {
  std::string cycleFile;
  long cycles = 2400;
  std::uint64_t seed = 1;
  std::uint64_t boundKiB = 1024;
};

[[noreturn]] void usage(const std::string& why) {
  std::cerr << "memory_soak: " << why
            << "\nusage: memory_soak --cycle FILE [--cycles N] [--seed N] [--bound-kib N]\n";
  std::exit(2);
}

template <class T>
T number(const std::string& flag, const std::string& text) {
  if (const auto value = tools::wholeNumber<T>(text)) return *value;
  usage(flag + " takes a whole number, not \"" + text + "\"");
}

Options parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) usage(arg + " needs a value");
    const std::string value = argv[++i];
    if (arg == "--cycle") {
      options.cycleFile = value;
    } else if (arg == "--cycles") {
      options.cycles = number<long>(arg, value);
    } else if (arg == "--seed") {
      options.seed = number<std::uint64_t>(arg, value);
    } else if (arg == "--bound-kib") {
      options.boundKiB = number<std::uint64_t>(arg, value);
    } else {
      usage("unknown argument \"" + arg + "\"");
    }
  }
  if (options.cycleFile.empty()) usage("--cycle FILE is needed");
  if (options.cycles < 1) usage("--cycles takes at least 1");
  return options;
}

std::string readCycle(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) usage("cannot read the cycle script " + file);
  return {std::istreambuf_iterator<char>(in), {}};
}

double mib(std::uint64_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  const std::string cycleText = readCycle(options.cycleFile);
  platform::TempStore store;
  platform::SimulatedAdNetwork ads;
  platform::HeadlessDevice device;
  app::GameSession session({.storeFile = store.file(),
                            .scenes = scenes::gameScenes(),
                            .seed = options.seed,
                            .device = &device,
                            .ads = &ads});
  app::ScriptContext context;
  for (const auto& entry : session.engine().scenes().sceneList()) context.sceneNames.push_back(entry.name);
  const long settledAt = std::max(1L, options.cycles * 15 / 100);
  const long reportEvery = std::max(1L, options.cycles / 10);
  std::uint64_t settled = 0;
  try {
    const app::Script start = app::parseScript(kStart, context);
    const app::Script cycle = app::parseScript(cycleText, context);
    app::ScenarioRunner runner(session, ads);
    runner.run(start);
    for (long done = 1; done <= options.cycles; ++done) {
      runner.run(cycle);
      if (done == settledAt) settled = soak::residentBytes();
      if (done % reportEvery == 0)
        std::printf("cycle %ld: %.2f MiB resident\n", done, mib(soak::residentBytes()));
    }
  } catch (const app::ScriptError& e) {
    std::cerr << "memory_soak: " << options.cycleFile << ": " << e.what() << '\n';
    return 2;
  }
  const std::uint64_t end = soak::residentBytes();
  const double grownKiB = (static_cast<double>(end) - static_cast<double>(settled)) / 1024.0;
  std::printf(
      "memory_soak: %ld cycles, %.2f MiB resident after cycle %ld (15 %%), %.2f MiB at the end: %+.0f KiB\n",
      options.cycles, mib(settled), settledAt, mib(end), grownKiB);
  if (!session.saveOnExit()) return 1;
  if (kQuarantinedHeap) {
    std::printf("memory_soak: no bound under AddressSanitizer (its quarantine holds freed memory)\n");
    return 0;
  }
  if (end == 0 || settled == 0) {
    std::cerr << "memory_soak: this system does not tell the resident memory (/proc/self/statm)\n";
    return 1;
  }
  if (grownKiB > static_cast<double>(options.boundKiB)) {
    std::printf("memory_soak: FAILED: grew %.0f KiB, past the bound of %llu KiB\n", grownKiB,
                static_cast<unsigned long long>(options.boundKiB));
    return 1;
  }
  std::printf("memory_soak: within the bound of %llu KiB\n",
              static_cast<unsigned long long>(options.boundKiB));
  return 0;
}
