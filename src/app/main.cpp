// The game's front doors: the window, the headless scenario runner and the autoplay demo.
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/HeadlessAutoplay.h"
#include "app/ScenarioRunner.h"
#include "app/Script.h"
#include "app/SoundDump.h"
#include "app/TraceWriter.h"
#include "app/WindowGame.h"
#include "engine/ui/Screen.h"
#include "platform/DataFolder.h"
#include "platform/Device.h"
#include "platform/TempStore.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "scenes/registry/SceneList.h"

namespace {

// Exit code for a command line, scene name or script that cannot be used; a run or a save on exit
// that fails gives 1 instead.
constexpr int kBadInput = 2;

// The name "-" reads standard input to its end. An empty file gives an empty string, which still
// counts as a script; only a file that cannot be opened or read gives nullopt.
std::optional<std::string> readAll(const std::string& file) {
  if (file == "-") return std::string(std::istreambuf_iterator<char>(std::cin), {});
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) return std::nullopt;
  return text;
}

// Runs the game headless for a script (its trace on standard output) or the autoplayer.
int runHeadless(const app::CommandLine& line, const std::optional<std::string>& scriptText) {
  std::optional<platform::TempStore> temp;
  const std::filesystem::path storeFile =
      line.store ? std::filesystem::path(*line.store) : temp.emplace().file();
  const std::uint64_t seed = line.seed.value_or(std::random_device{}());
  // The headless outside world, alive for longer than the session: the game's adverts go to the
  // simulated network, its device calls to one that records them, its sounds nowhere.
  platform::SimulatedAdNetwork ads;
  platform::HeadlessDevice device;
  app::GameSession session(
      {.storeFile = storeFile, .scenes = scenes::gameScenes(), .seed = seed, .device = &device, .ads = &ads});
  std::optional<app::Script> script;
  if (scriptText) {
    app::ScriptContext context;
    for (const auto& entry : session.engine().scenes().sceneList()) context.sceneNames.push_back(entry.name);
    script = app::parseScript(*scriptText, context);
  }
  if (script) {
    app::TraceWriter trace(std::cout);
    app::ScenarioRunner(session, ads).run(*script);
  } else {
    app::playHeadless(session, {.duels = *line.autoplayDuels, .seed = seed, .trace = line.trace});
  }
  return session.saveOnExit() ? 0 : 1;
}

// Gathers the names while searching, so by the time the search has failed the message can list
// every scene.
void checkSceneName(const std::string& name) {
  std::string names;
  for (const engine::SceneEntry& entry : scenes::gameScenes()) {
    if (entry.name == name) return;
    names += (names.empty() ? "" : ", ") + entry.name;
  }
  throw app::UsageError("--scene: no scene named \"" + name + "\" (the scenes: " + names + ")");
}

// The game in a window. A screenshot run keeps away from the player's own progress unless told
// where the store is.
int runWindow(const app::CommandLine& line) {
  std::optional<platform::TempStore> temp;
  app::WindowRun run;
  run.storeFile = line.store        ? std::filesystem::path(*line.store)
                  : line.screenshot ? temp.emplace().file()
                                    : platform::defaultStoreFile();
  run.seed = line.seed;
  run.autoplayDuels = line.autoplayDuels;
  if (line.screenshot) run.screenshot = *line.screenshot;
  run.screenshotAfter = line.screenshotAfter.value_or(0.0);
  if (line.fpsLog) run.fpsLog = *line.fpsLog;
  run.scene = line.scene;
  run.width = line.screen.width;
  run.height = line.screen.height;
  return app::WindowGame(run).run() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  app::CommandLine line;
  try {
    line = app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const app::UsageError& e) {
    std::cerr << "slapduel: " << e.what() << '\n' << app::kUsage;
    return kBadInput;
  }
  if (line.help || line.version) {
    std::cout << (line.help ? app::helpText() : app::versionText());
    return 0;
  }
  if (line.dumpSounds) return app::dumpSounds(*line.dumpSounds, std::cerr);
  try {
    app::checkFiles(line);
    if (line.scene) checkSceneName(*line.scene);
    app::checkDisplay(line);
  } catch (const app::UsageError& e) {
    std::cerr << "slapduel: " << e.what() << '\n';
    return kBadInput;
  }
  engine::setScreenShape(static_cast<float>(line.screen.width), static_cast<float>(line.screen.height));
  if (line.window) {
    try {
      return runWindow(line);
    } catch (const std::exception& e) {
      std::cerr << "slapduel: " << e.what() << '\n';
      return 1;
    }
  }
  std::optional<std::string> text;
  if (line.script) {
    text = readAll(*line.script);
    if (!text) {
      std::cerr << "slapduel: cannot read script " << *line.script << '\n';
      return kBadInput;
    }
  }
  try {
    return runHeadless(line, text);
  } catch (const app::ScriptError& e) {
    std::cout.flush();
    std::cerr << "slapduel: " << *line.script << ": " << e.what() << '\n';
    return kBadInput;
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << "slapduel: " << e.what() << '\n';
    return 1;
  }
}
