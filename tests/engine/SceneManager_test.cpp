// Scene lists, immediate and background loads.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "support/CaseName.h"

namespace {

// Drives scene loads through a real engine and checks when a new scene becomes current, what
// progress a background load shows, and what happens to the scene being left. The small coroutine
// builders stand for a stepwise, an empty, an early-reporting and two failing builds. The base
// fixture lists scenes and logs the name of each one that becomes current; derived fixtures
// replace that list after the base SetUp has run. With a scene already current, a load only asks
// for a swap, which then comes at a frame boundary, in endFrame or in settle, so the tests check
// the current name both before and after that point.
engine::SceneBuild threeSteps(engine::Scene& s) {
  s.createObject("first");
  co_yield 0.33f;
  s.createObject("second");
  co_yield 0.66f;
  s.createObject("third");
}

// The co_return makes this a coroutine; with no co_ keyword in the body it would be a plain
// function that returns no SceneBuild.
engine::SceneBuild empty(engine::Scene&) { co_return; }

// Yields full progress while an object is still to be made, to show that a yielded 1.0 doesn't
// count as the end of the build.
engine::SceneBuild claimsDoneEarly(engine::Scene& s) {
  co_yield 1.0f;
  s.createObject("last");
}

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The position in this list is the scene's index, from 0: Menu is 0, Big is 1 and Eager is 2.
    // Tests below rely on Big being 1.
    engine.scenes().setSceneList({{"Menu", empty}, {"Big", threeSteps}, {"Eager", claimsDoneEarly}});
    engine.scenes().setSceneChangedListener([this](const engine::Scene& s) { changes.push_back(s.name()); });
  }
  engine::Engine engine;
  std::vector<std::string> changes;
};

TEST_F(SceneManagerTest, BackgroundLoadReportsProgressOverFramesThenSwaps) {
  engine.scenes().loadScene("Menu");
  auto load = engine.scenes().loadSceneAsync(1);
  std::vector<float> progress;
  while (!load->isDone()) {
    engine.step(1.0f / 60.0f);
    progress.push_back(load->progress());
    // Stops the loop after ten frames if the load never finishes, instead of hanging the run.
    ASSERT_LT(progress.size(), 10u);
  }
  ASSERT_GE(progress.size(), 3u);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  // The first frame may run only part of the builder: its first yield is 0.33, and a build done in
  // one go would show more than half.
  EXPECT_LT(progress.front(), 0.5f);
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(engine.scene()->name(), "Big");
  EXPECT_NE(engine.scene()->find("third"), nullptr);
  EXPECT_EQ(changes, (std::vector<std::string>{"Menu", "Big"}));
}

TEST_F(SceneManagerTest, ABuiltSceneIsSeenAtNinetyPercentForAWholeFrameBeforeItSwaps) {
  engine.scenes().loadScene("Menu");
  auto load = engine.scenes().loadSceneAsync("Eager");
  engine.step(1.0f / 60.0f);  // yields 1.0: not built yet, so it must not swap in
  EXPECT_EQ(engine.scene()->name(), "Menu");
  engine.step(1.0f / 60.0f);  // built
  engine.step(1.0f / 60.0f);  // a loader polling now draws 100%
  EXPECT_EQ(engine.scene()->name(), "Menu");
  // The builder yielded 1.0, yet the load reports 0.9 while the built scene waits. The swap comes
  // in the fourth frame: one to reach the yield, one to finish building, one held at 0.9, one to
  // swap.
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  engine.step(1.0f / 60.0f);
  EXPECT_TRUE(load->isDone());
  EXPECT_NE(engine.scene()->find("last"), nullptr);
}

// A behaviour with a reference the after-build check insists on.
class Socket : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(Socket)
 public:
  engine::GameObject* plug = nullptr;
  static void describe(engine::TypeBuilder<Socket>& type) { type.field("plug", &Socket::plug); }
};

// The first frame gets as far as the yield and the second one throws, so the failure comes with a
// scene already half made.
engine::SceneBuild givesUpHalfWay(engine::Scene& s) {
  s.createObject("half");
  co_yield 0.5f;
  throw engine::SceneError("SCENE Broken: the builder gave up");
}

// The builder itself runs to its end here. The fault is the null plug, found by the check that
// follows the build.
engine::SceneBuild leavesAReferenceUnset(engine::Scene& s) {
  co_yield 0.5f;
  s.createObject("socket").addComponent<Socket>();
}

struct FailedBuild {
  const char* name;
  engine::SceneBuild (*build)(engine::Scene&);
  const char* error;
};

// GoogleTest finds this overload by argument lookup and prints the case by its name instead of
// dumping its bytes.
void PrintTo(const FailedBuild& c, std::ostream* os) { *os << c.name; }

class FailedBackgroundLoad : public SceneManagerTest, public ::testing::WithParamInterface<FailedBuild> {};

// The frame whose build step fails throws; after it the load is gone, so its half-made scene is
// never swapped in and never reports done.
TEST_P(FailedBackgroundLoad, FailsItsFrameAndIsGoneAfterIt) {
  engine::TypeRegistry::instance().add<Socket>();
  engine.scenes().setSceneList({{"Menu", empty}, {"Broken", GetParam().build}});
  engine.scenes().loadScene("Menu");
  auto load = engine.scenes().loadSceneAsync("Broken");
  // Outside the try on purpose: this frame only reaches the yield at 0.5 and has to pass without
  // an error.
  engine.step(1.0f / 60.0f);
  try {
    engine.step(1.0f / 60.0f);
    ADD_FAILURE() << "the failing build step passed";
  } catch (const engine::SceneError& e) {
    EXPECT_STREQ(e.what(), GetParam().error);
  }
  // Five more frames are enough for a surviving load to show itself, as the Eager build needs four
  // from its request to its swap.
  for (int i = 0; i < 5; ++i) engine.step(1.0f / 60.0f);
  EXPECT_EQ(engine.scene()->name(), "Menu");
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(changes, std::vector<std::string>{"Menu"});
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FailedBackgroundLoad,
    ::testing::Values(FailedBuild{"Builder", givesUpHalfWay, "SCENE Broken: the builder gave up"},
                      FailedBuild{"Check", leavesAReferenceUnset, "SCENE Broken: Socket.plug is not set"}),
    test::caseName);

TEST_F(SceneManagerTest, WithNoSceneCurrentALoadIsCurrentAtOnce) {
  engine.scenes().loadScene("Big");
  EXPECT_EQ(engine.scene()->name(), "Big");
  EXPECT_EQ(changes, std::vector<std::string>{"Big"});
}

// Whoever asks for the load belongs to the current scene and goes on running after the call.
TEST_F(SceneManagerTest, ALoadWhileASceneIsCurrentWaitsForASwapPoint) {
  engine.scenes().loadScene("Menu");
  engine.scenes().loadScene("Big");
  EXPECT_EQ(engine.scene()->name(), "Menu");
  // Ends the frame without stepping the engine, which shows that endFrame alone is a swap point;
  // settle below is another.
  engine.scenes().endFrame();
  EXPECT_EQ(engine.scene()->name(), "Big");
  engine.scenes().loadScene("Menu");
  EXPECT_EQ(engine.scene()->name(), "Big");
  engine.settle();
  EXPECT_EQ(engine.scene()->name(), "Menu");
  EXPECT_EQ(changes, (std::vector<std::string>{"Menu", "Big", "Menu"}));
}

// Kept outside Leaver because the entries are read after the scene has destroyed it, including the
// one written by onDestroy.
std::vector<std::string> heard;

// Loads another scene from its own code and then goes on using its own state, as a button
// handler or a sequence does.
class Leaver : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(Leaver)
 public:
  void Leave() {
    engine::Engine::current().scenes().loadScene("Menu");
    // Uses the object's own state after asking for the load. If loadScene swapped at once, this
    // would write to a destroyed behaviour.
    ++presses;
    heard.push_back(std::string(gameObject().name()) + " still here, pressed " + std::to_string(presses));
  }
  engine::Sequence LeaveThenWait() {
    Leave();
    // Due after about 30 frames of 1/60 s, by which time the scene has gone, so the line after it
    // must not run.
    co_await engine::wait(0.5f);
    heard.push_back("waited on in a scene that is gone");
  }
  void update() override {
    heard.push_back("update");
    if (leaveInUpdate) Leave();
  }
  void onDestroy() override { heard.push_back("destroyed"); }
  int presses = 0;
  bool leaveInUpdate = false;
};

struct LeaveCase {
  const char* name;
  void (*leave)(Leaver&);
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class SceneLoadFromBehaviour : public SceneManagerTest, public ::testing::WithParamInterface<LeaveCase> {
 protected:
  void SetUp() override {
    // The base SetUp has to come first: its scene list is replaced below, while its change
    // listener stays in use.
    SceneManagerTest::SetUp();
    heard.clear();
    engine.scenes().setSceneList({{"Menu", empty}, {"Duel", [this](engine::Scene& s) -> engine::SceneBuild {
                                                      leaver =
                                                          &s.createObject("leaver").addComponent<Leaver>();
                                                      co_return;
                                                    }}});
    engine.scenes().loadScene("Duel");
    engine.step(1.0f / 60.0f);
    // The frame just run has logged an "update", so the log is emptied again. The first clear
    // removes what earlier tests left in the shared vector.
    heard.clear();
  }
  // Set by the Duel builder and good only while Duel exists; the tests don't touch it once the
  // scene has swapped.
  Leaver* leaver = nullptr;
};

TEST_P(SceneLoadFromBehaviour, TheCallerFinishesBeforeItsSceneGoes) {
  GetParam().leave(*leaver);
  EXPECT_EQ(engine.scene()->name(), "Duel");
  EXPECT_EQ(heard, std::vector<std::string>{"leaver still here, pressed 1"});
  engine.settle();
  EXPECT_EQ(engine.scene()->name(), "Menu");
  EXPECT_EQ(heard, (std::vector<std::string>{"leaver still here, pressed 1", "destroyed"}));
  for (int i = 0; i < 60; ++i) engine.step(1.0f / 60.0f);
  // Sixty frames are one second, twice the sequence's wait. Still two entries means that neither
  // update nor the waiting sequence ran again.
  EXPECT_EQ(heard.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Callers, SceneLoadFromBehaviour,
                         ::testing::Values(LeaveCase{"Operation", [](Leaver& l) { l.Leave(); }},
                                           LeaveCase{"SequenceStartedBetweenFrames",
                                                     [](Leaver& l) { l.startSequence(l.LeaveThenWait()); }}),
                         test::caseName);

TEST_F(SceneLoadFromBehaviour, ALoadBetweenFramesIsCurrentBeforeTheNextFrameRuns) {
  leaver->Leave();
  engine.step(1.0f / 60.0f);
  // There is no "update" entry, so the swap came before the old scene's behaviours could run in
  // this frame.
  EXPECT_EQ(heard, (std::vector<std::string>{"leaver still here, pressed 1", "destroyed"}));
  EXPECT_EQ(engine.scene()->name(), "Menu");
}

TEST_F(SceneLoadFromBehaviour, ALoadDuringTheFrameSwapsWhenTheFrameEnds) {
  leaver->leaveInUpdate = true;
  engine.step(1.0f / 60.0f);
  // Here the order matters: update runs, the caller finishes its own code, and only then is the
  // scene destroyed, all within one step.
  EXPECT_EQ(heard, (std::vector<std::string>{"update", "leaver still here, pressed 1", "destroyed"}));
  EXPECT_EQ(engine.scene()->name(), "Menu");
}

TEST_F(SceneManagerTest, UnknownScenesAreNamedInTheError) {
  EXPECT_THROW(
      {
        try {
          engine.scenes().loadScene("Nowhere");
        } catch (const engine::SceneError& e) {
          EXPECT_NE(std::string(e.what()).find("Nowhere"), std::string::npos);
          // Thrown again so that the surrounding EXPECT_THROW still sees the error after its text
          // has been looked at.
          throw;
        }
      },
      engine::SceneError);
  // The list holds three scenes, so 7 is past its last index, 2.
  EXPECT_THROW(engine.scenes().loadSceneAsync(7), engine::SceneError);
  EXPECT_EQ(engine.scenes().indexOf("Big"), 1);
}

}  // namespace
