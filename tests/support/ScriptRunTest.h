#pragma once
// A fixture for the scenario runner's tests: each script runs from a fresh session of the test's
// own scenes and hands back its trace; and the table row of a script the runner must refuse.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/GameSession.h"
#include "app/ScenarioRunner.h"
#include "app/Script.h"
#include "app/TraceWriter.h"
#include "engine/SceneManager.h"
#include "platform/TempStore.h"
#include "platform/ads/SimulatedAdNetwork.h"

namespace test {

// A script the runner refuses, with the line the message must name and a part of what it says.
struct BadLine {
  const char* script;
  int line;
  const char* names;
};

// The script's bad line, with its number: it names the case, and says which line failed.
inline void PrintTo(const BadLine& bad, std::ostream* out) {
  std::string_view rest = bad.script;
  for (int line = 1; line < bad.line && !rest.empty(); ++line) {
    const std::size_t end = rest.find_first_of("\r\n");
    if (end == std::string_view::npos) {
      rest = {};
      break;
    }
    const bool crlf = rest.compare(end, 2, "\r\n") == 0;
    rest.remove_prefix(end + (crlf ? 2 : 1));
  }
  *out << "line" << bad.line << " " << rest.substr(0, rest.find_first_of("\r\n"));
}

class ScriptRunTest : public ::testing::Test {
 protected:
  ScriptRunTest(std::vector<engine::SceneEntry> scenes, std::uint64_t seed)
      : scenes_(std::move(scenes)), seed_(seed) {}

  // Runs the script from a fresh session; returns the trace.
  std::string run(const std::string& text) {
    app::GameSession session({.storeFile = store.file(), .scenes = scenes_, .seed = seed_, .ads = &ads});
    app::ScriptContext context;
    for (const engine::SceneEntry& scene : scenes_) context.sceneNames.push_back(scene.name);
    const app::Script script = app::parseScript(text, context);
    std::ostringstream out;
    app::TraceWriter trace(out);
    app::ScenarioRunner(session, ads).run(script);
    return out.str();
  }

  // The runner refuses the script, before it starts or when the line comes, naming the line and
  // what is wrong.
  void expectRefused(const BadLine& bad) {
    try {
      run(bad.script);
      FAIL() << "no error for " << bad.script;
    } catch (const app::ScriptError& e) {
      EXPECT_EQ(e.line(), bad.line) << e.what();
      EXPECT_NE(std::string(e.what()).find(bad.names), std::string::npos) << e.what();
    }
  }

  platform::TempStore store;
  platform::SimulatedAdNetwork ads;

 private:
  std::vector<engine::SceneEntry> scenes_;
  std::uint64_t seed_;
};

}  // namespace test
