// The game's front doors: the headless scenario runner and the autoplay demo.
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/ScenarioRunner.h"
#include "app/Script.h"
#include "app/TempStore.h"
#include "app/TraceWriter.h"
#include "scenes/SceneList.h"

namespace {

constexpr int kBadInput = 2;

std::optional<std::string> readAll(const std::string& file) {
  if (file == "-") return std::string(std::istreambuf_iterator<char>(std::cin), {});
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int runScript(const app::CommandLine& line, const std::string& text) {
  std::optional<app::TempStore> temp;
  std::filesystem::path storeFile = line.store ? std::filesystem::path(*line.store) : temp.emplace().file();
  app::GameSession session({storeFile, scenes::gameScenes(), line.seed});
  app::ScriptContext context;
  for (const auto& entry : session.engine().scenes().sceneList()) context.sceneNames.push_back(entry.name);
  const app::Script script = app::parseScript(text, context);
  {
    app::TraceWriter trace(std::cout);
    app::ScenarioRunner(session).run(script);
  }
  session.saveOnExit();
  return 0;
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
  if (!line.script && !line.autoplayDuels) {
    std::cerr << app::kUsage;
    return kBadInput;
  }
  if (line.autoplayDuels) line.script = "autoplay";
  const auto text =
      line.autoplayDuels ? std::optional(app::autoplayScript(*line.autoplayDuels)) : readAll(*line.script);
  if (!text) {
    std::cerr << "slapduel: cannot read script " << *line.script << '\n';
    return kBadInput;
  }
  try {
    return runScript(line, *text);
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
