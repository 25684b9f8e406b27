// Every line a script can aim at a behaviour (each operation called, each pointer handler pressed
// and released, each field and its parts read) in every scene of the game, before its first frame
// and after it: none may bring the game down. A line the scene cannot take is refused with a
// ScriptError naming it, as the binary then exits 2; under the sanitizer build any report fails the
// run as well. The lines come from the type registry, so a new operation or field is swept too.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/ScenarioRunner.h"
#include "app/Script.h"
#include "app/ScriptFields.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Scene.h"
#include "platform/Device.h"
#include "platform/TempStore.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "scenes/registry/SceneList.h"

namespace {

// One value of the kind an operation takes, as a script writes it; an object by a name the scene
// has.
std::string argumentOf(engine::ArgKind kind, const engine::Scene& scene) {
  switch (kind) {
    case engine::ArgKind::None:
      return "";
    case engine::ArgKind::Int:
      return " 1";
    case engine::ArgKind::Float:
      return " 0.5";
    case engine::ArgKind::Bool:
      return " true";
    case engine::ArgKind::Text:
      return " \"x\"";
    case engine::ArgKind::Object:
      return " \"" + scene.allObjects().front()->name() + "\"";
  }
  return "";
}

constexpr struct {
  app::FieldPart part;
  const char* suffix;
} kParts[] = {{app::FieldPart::Value, ""},
              {app::FieldPart::X, ".x"},
              {app::FieldPart::Color, ".color"},
              {app::FieldPart::Active, ".active"},
              {app::FieldPart::Picture, ".picture"}};

std::vector<std::string> linesOf(const engine::TypeInfo& type, const engine::Scene& scene) {
  std::vector<std::string> lines;
  for (const engine::OperationInfo& op : type.operations) {
    lines.push_back("call " + type.name + "." + op.name + argumentOf(op.arg, scene));
  }
  if (type.operation("OnPointerDown")) lines.push_back("press " + type.name);
  if (type.operation("OnPointerUp")) lines.push_back("release " + type.name);
  for (const engine::FieldInfo& field : type.fields) {
    const std::string name = type.name + "." + field.name + (field.isList() ? "[0]" : "");
    for (const auto& p : kParts) {
      if (app::mayHave(field, p.part)) lines.push_back("get " + name + p.suffix);
    }
  }
  return lines;
}

// A fresh game in one scene, and how many of the lines given to it ran or were refused.
class Sweep {
 public:
  explicit Sweep(std::string sceneName) : sceneName_(std::move(sceneName)) { restart(); }

  // Loads the scene anew, with or without its first frame.
  void restart(bool firstFrame = false) {
    runner_.reset();
    session_.reset();
    device_ = std::make_unique<platform::HeadlessDevice>();
    session_ = std::make_unique<app::GameSession>(app::SessionOptions{.storeFile = store_.file(),
                                                                      .scenes = scenes::gameScenes(),
                                                                      .seed = 1,
                                                                      .device = device_.get(),
                                                                      .ads = &ads_});
    runner_ = std::make_unique<app::ScenarioRunner>(*session_, ads_);
    context_.sceneNames.clear();
    for (const auto& entry : session_->engine().scenes().sceneList())
      context_.sceneNames.push_back(entry.name);
    run("load " + sceneName_);
    if (firstFrame) run("frames 1");
  }

  engine::Scene& scene() { return *session_->engine().scene(); }

  // Each line, then a frame so what it started gets going; a line that took the game out of the
  // scene (a load, a quit) has the scene built again for the next one.
  void runAll(const std::vector<std::string>& lines, bool frames) {
    for (const std::string& line : lines) {
      SCOPED_TRACE(sceneName_ + ": " + line);
      run(line);
      if (frames) run("frames 1");
      const bool left = !session_->engine().scene() || scene().name() != sceneName_;
      if (left || device_->quitRequested()) restart(true);
    }
  }

  void run(const std::string& line) {
    app::Script script;
    try {
      script = app::parseScript(line + "\n", context_);
    } catch (const app::ScriptError& e) {
      ADD_FAILURE() << "the sweep wrote a line the parser refuses: " << e.what();
      return;
    }
    try {
      runner_->run(script);
      ++ran;
    } catch (const app::ScriptError& e) {
      EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << e.what();
      ++refused;
    }
  }

  int ran = 0;
  int refused = 0;

 private:
  std::string sceneName_;
  platform::TempStore store_;
  platform::SimulatedAdNetwork ads_;
  app::ScriptContext context_;
  std::unique_ptr<platform::HeadlessDevice> device_;
  std::unique_ptr<app::GameSession> session_;
  std::unique_ptr<app::ScenarioRunner> runner_;
};

class ScriptSweep : public ::testing::TestWithParam<std::string> {};

TEST_P(ScriptSweep, EveryCallPressReleaseAndGetEndsWithoutASignal) {
  Sweep sweep(GetParam());
  std::vector<std::string> lines;
  for (const engine::TypeInfo* type : engine::TypeRegistry::instance().all()) {
    for (std::string& line : linesOf(*type, sweep.scene())) lines.push_back(std::move(line));
  }
  sweep.runAll(lines, false);  // before the first frame
  sweep.restart(true);
  sweep.runAll(lines, true);
  sweep.run("run 5");  // what the last lines started plays out
  EXPECT_GT(sweep.ran, 0);
  EXPECT_GT(sweep.refused, 0);
}

std::vector<std::string> sceneNames() {
  std::vector<std::string> names;
  for (const engine::SceneEntry& entry : scenes::gameScenes()) names.push_back(entry.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Scenes, ScriptSweep, ::testing::ValuesIn(sceneNames()),
                         [](const auto& scene) { return scene.param; });

}  // namespace
