// The window's input as a replay file keeps it: every change the player makes is told as words,
// and those words played into another canvas leave the game's input exactly as the player's did.
#include "platform/sdl/CanvasInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Reflection.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"
#include "support/TestScene.h"

namespace {

using engine::Input;
using platform::sdl::CanvasInput;

struct Seen {
  Input::PointerState pointer;
  bool keys[4];
  std::optional<float> tilt;
  bool back;
};

Seen seen() {
  Input::beginFrame();  // a queued back key goes down
  return {Input::pointer(),
          {Input::keyHeld(Input::Key::Left), Input::keyHeld(Input::Key::Right),
           Input::keyHeld(Input::Key::Up), Input::keyHeld(Input::Key::Down)},
          Input::tilt(),
          Input::backKeyDown()};
}

void expectSame(const Seen& a, const Seen& b, const std::string& step) {
  EXPECT_EQ(a.pointer.held, b.pointer.held) << step;
  EXPECT_EQ(a.pointer.x, b.pointer.x) << step;  // to the bit: the replay presses where the player did
  EXPECT_EQ(a.pointer.y, b.pointer.y) << step;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(a.keys[i], b.keys[i]) << step;
  EXPECT_EQ(a.tilt, b.tilt) << step;
  EXPECT_EQ(a.back, b.back) << step;
}

TEST(CanvasInput, WhatThePlayerDidPlaysBackToTheSameInput) {
  engine::Engine engine;
  const std::vector<std::pair<const char*, std::function<void(CanvasInput&)>>> steps = {
      {"hover", [](CanvasInput& c) { c.pointerMove(100.1f, 200.7f, false); }},
      {"press", [](CanvasInput& c) { c.pointerDown(812.34567f, 640.0001f); }},
      {"drag", [](CanvasInput& c) { c.pointerMove(1e-7f, 1079.99f, true); }},
      {"release", [](CanvasInput& c) { c.pointerUp(1919.5f, 0.0f); }},
      {"press again", [](CanvasInput& c) { c.pointerDown(3.0f, 4.0f); }},
      {"cancel", [](CanvasInput& c) { c.pointerCancel(); }},
      {"left and up", [](CanvasInput& c) { c.steering(0b0101); }},
      {"down only", [](CanvasInput& c) { c.steering(0b1000); }},
      {"tilt", [](CanvasInput& c) { c.tilt(-0.3333333f); }},
      {"no tilt", [](CanvasInput& c) { c.tilt(std::nullopt); }},
      {"back", [](CanvasInput& c) { c.back(); }},
      {"a second finger", [](CanvasInput& c) { c.fingerDown(2, 10.5f, 1000.25f); }},
      {"it drags", [](CanvasInput& c) { c.fingerMove(2, 11.0f, 999.0f); }},
      {"it lifts", [](CanvasInput& c) { c.fingerUp(2, 11.0f, 998.5f); }},
      {"another ends otherwise", [](CanvasInput& c) { c.fingerCancel(3); }},
  };
  CanvasInput player(engine.scenes(), nullptr);
  CanvasInput replay(engine.scenes(), nullptr);
  std::vector<std::string> told, retold;
  player.setListener([&](std::string_view words) { told.emplace_back(words); });
  replay.setListener([&](std::string_view words) { retold.emplace_back(words); });
  for (const auto& [name, act] : steps) {
    Input::reset();
    const std::size_t before = told.size();
    act(player);
    const Seen original = seen();
    ASSERT_EQ(told.size(), before + 1) << name << ": one line for one change";
    Input::reset();
    EXPECT_EQ(CanvasInput::check(told.back()), "") << told.back();
    ASSERT_TRUE(replay.play(told.back())) << told.back();
    expectSame(original, seen(), name);
  }
  EXPECT_EQ(retold, told);
}

class PadProbe : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(PadProbe)
 public:
  std::vector<std::string> calls;
  void Down() { calls.push_back("down"); }
  void Up() { calls.push_back("up"); }
  static void describe(engine::TypeBuilder<PadProbe>& t) {
    t.operation("Down", &PadProbe::Down).operation("Up", &PadProbe::Up);
  }
};

// The space bar holds the pad that takes it: told when it holds or lets go, and played back
// into another canvas it holds and lets go of the same pad.
TEST(CanvasInput, TheSpaceBarsHoldIsToldAndPlaysBack) {
  engine::Engine engine;
  engine::TypeRegistry::instance().add<PadProbe>();
  PadProbe* probe = nullptr;
  test::loadScene(engine, [&](engine::Scene& scene) {
    probe = &scene.createObject("probe").addComponent<PadProbe>();
    auto& pad = scene.createObject("Aim").addComponent<engine::PointerEvents>();
    pad.onPointerDown.emplace_back(*probe, "Down");
    pad.onPointerUp.emplace_back(*probe, "Up");
    pad.spaceBar = true;
  });
  CanvasInput player(engine.scenes(), nullptr);
  std::vector<std::string> told;
  player.setListener([&](std::string_view words) { told.emplace_back(words); });
  player.spaceBar(false);  // nothing held: nothing to tell
  player.spaceBar(true);
  player.spaceBar(true);  // held already
  player.spaceBar(false);
  EXPECT_EQ(told, (std::vector<std::string>{"space down", "space up"}));
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"down", "up"}));
  CanvasInput replay(engine.scenes(), nullptr);
  for (const std::string& words : told) ASSERT_TRUE(replay.play(words)) << words;
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"down", "up", "down", "up"}));
}

TEST(CanvasInput, NothingChangedIsNothingTold) {
  engine::Engine engine;
  CanvasInput canvas(engine.scenes(), nullptr);
  int told = 0;
  canvas.setListener([&](std::string_view) { ++told; });
  canvas.steering(0);  // as it starts
  canvas.tilt(std::nullopt);
  canvas.tilt(0.25f);
  canvas.tilt(0.25f);
  EXPECT_EQ(told, 1);
}

TEST(CanvasInput, WordsThatAreNoCanvasInputAreNamed) {
  const std::pair<const char*, const char*> cases[] = {
      {"pointer down 1", "usage: input FRAME pointer down X Y"},
      {"pointer down x 2", "\"x\" is not a number"},
      {"pointer fly 1 2", "not a canvas input"},
      {"steering", "usage: input FRAME steering 0-15"},
      {"tilt level", "\"level\" is not a number"},
      {"back now", "usage: input FRAME back"},
      {"finger down 1 2", "usage: input FRAME finger down SLOT X Y"},
  };
  for (const auto& [words, problem] : cases) {
    EXPECT_NE(CanvasInput::check(words).find(problem), std::string::npos)
        << words << ": " << CanvasInput::check(words);
  }
  EXPECT_EQ(CanvasInput::check("tilt none"), "");
}

}  // namespace
