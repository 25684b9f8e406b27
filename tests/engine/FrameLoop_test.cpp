// The frame loop's order of steps and the behaviour life cycle around activation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "support/TestScene.h"

namespace {

using engine::Behaviour;
using engine::GameObject;

// Records life cycle and step calls as "id:step" in this one list and compares it with the
// expected order. Tests build a scene, usually clear the list to drop the calls made while
// loading, then step the engine and read what was added. Recorder's callbacks let a test change
// the scene in the middle of a walk, which is where the ordering rules matter most. The small
// classes after it check which behaviours a step visits at all.
std::vector<std::string> calls;

// Notes each call under its id. The start and update callbacks run after the note, so whatever
// they trigger appears in the list behind the call that caused it.
class Recorder : public Behaviour {
  SLAPDUEL_BEHAVIOUR(Recorder)
 public:
  explicit Recorder(std::string id) : id_(std::move(id)) {}
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override {
    note("start");
    if (onStart) onStart();
  }
  void fixedUpdate() override { note("fixed"); }
  void update() override {
    note("update");
    if (onUpdate) onUpdate();
  }
  void animate(float) override { note("animate"); }
  void lateUpdate() override { note("late"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  std::function<void()> onStart;
  std::function<void()> onUpdate;

 private:
  void note(const char* step) { calls.push_back(id_ + ":" + step); }
  std::string id_;
};

// Overrides one step; a class derived from it inherits that override and must be walked for it.
class OnlyLate : public Behaviour {
  SLAPDUEL_BEHAVIOUR(OnlyLate)
 public:
  // Uses the type's own name, so a derived class that inherits this override still shows up as
  // itself.
  void lateUpdate() override { calls.push_back(std::string(typeName()) + ":late"); }
};

class LateByInheritance : public OnlyLate {
  SLAPDUEL_BEHAVIOUR(LateByInheritance)
};

// Overrides only onEnable, which is not a frame step: it counts as a live behaviour but belongs in
// none of the step walks.
class NoSteps : public Behaviour {
  SLAPDUEL_BEHAVIOUR(NoSteps)
 public:
  void onEnable() override { calls.push_back("nosteps:enable"); }
};

// Derived from a named class without naming itself: it would report its base's steps, so adding
// one must not compile.
class Unnamed : public NoSteps {
 public:
  void update() override {}
};
// Deriving from a named class is fine as long as the derived class names itself too.
static_assert(engine::NamedBehaviour<LateByInheritance>);
static_assert(!engine::NamedBehaviour<Unnamed>);

class FrameLoopTest : public ::testing::Test {
 protected:
  // The list is global and outlives each test, so it must be emptied before the next scene is
  // built.
  void SetUp() override { calls.clear(); }
  engine::Engine engine;
};

TEST_F(FrameLoopTest, StepsRunInTheDocumentedOrder) {
  test::loadScene(engine, [](engine::Scene& s) { s.createObject("a").addComponent<Recorder>("a"); });
  EXPECT_EQ(calls, (std::vector<std::string>{"a:awake", "a:enable"}));
  calls.clear();
  engine.setServicesStep(
      [](float unscaledDelta) { calls.push_back("services:" + std::to_string(unscaledDelta)); });
  engine::Time::setTimeScale(0.5f);  // the services keep the wall clock's frame
  engine.step(0.04f);                // exactly one physics step of game time
  engine::Time::setTimeScale(1.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:start", "a:fixed", "a:update", "services:0.040000",
                                             "a:animate", "a:late"}));
}

TEST_F(FrameLoopTest, EachStepWalksExactlyTheClassesThatOverrideItThemselvesOrThroughABase) {
  test::loadScene(engine, [](engine::Scene& s) {
    s.createObject("all").addComponent<Recorder>("all");
    s.createObject("late").addComponent<OnlyLate>();
    s.createObject("inherited").addComponent<LateByInheritance>();
    s.createObject("none").addComponent<NoSteps>();
  });
  // Drops the loading calls, among them the one NoSteps makes, so the list below holds steps only.
  calls.clear();
  engine.step(0.02f);
  EXPECT_EQ(calls, (std::vector<std::string>{"all:start", "all:fixed", "all:update", "all:animate",
                                             "all:late", "OnlyLate:late", "LateByInheritance:late"}));
  const engine::Scene& scene = *engine.scene();
  // All four behaviours are alive, yet the first three walks hold just the Recorder. The late walk
  // holds three: the Recorder, OnlyLate and the class that inherits its override.
  EXPECT_EQ(scene.liveBehaviourCount(), 4u);
  EXPECT_EQ(scene.walkedCount(Behaviour::kFixedUpdate), 1u);
  EXPECT_EQ(scene.walkedCount(Behaviour::kUpdate), 1u);
  EXPECT_EQ(scene.walkedCount(Behaviour::kAnimate), 1u);
  EXPECT_EQ(scene.walkedCount(Behaviour::kLateUpdate), 3u);
}

TEST_F(FrameLoopTest, PhysicsStepsFollowGameTimeAtTheFixedRate) {
  test::loadScene(engine, [](engine::Scene& s) { s.createObject("a").addComponent<Recorder>("a"); });
  auto fixedSteps = [] { return std::count(calls.begin(), calls.end(), "a:fixed"); };
  // Sixty frames of 1/60 s make one second of game time, which is 50 physics steps of 0.02 s.
  // Frames and physics steps therefore do not pair up one to one.
  for (int i = 0; i < 60; ++i) engine.step(1.0f / 60.0f);
  EXPECT_EQ(fixedSteps(), 50);
  calls.clear();
  // At scale 0 frames still run but game time stands still, so no physics step falls due.
  engine::Time::setTimeScale(0.0f);
  for (int i = 0; i < 60; ++i) engine.step(1.0f / 60.0f);
  EXPECT_EQ(fixedSteps(), 0);
}

TEST_F(FrameLoopTest, ObjectsActivatedDuringStartStartInTheSameFrameAfterIt) {
  test::loadScene(engine, [](engine::Scene& s) {
    GameObject& fighter = s.createObject("fighter");
    fighter.addComponent<Recorder>("fighter");
    // Switched off while the scene is being built, so it is not woken at load and its awake is
    // still to come.
    fighter.setActive(false);
    auto& controller = s.createObject("controller").addComponent<Recorder>("controller");
    // Activation wakes the fighter inside the controller's start, and its own start must still
    // follow in the same frame.
    controller.onStart = [&fighter] { fighter.setActive(true); };
  });
  calls.clear();
  engine.step(1.0f / 60.0f);
  std::vector<std::string> starts;
  // Keeps only the awake and start entries; the rest of the frame is not in question here.
  for (auto& c : calls) {
    if (c.find(":start") != std::string::npos || c.find(":awake") != std::string::npos) starts.push_back(c);
  }
  EXPECT_EQ(starts, (std::vector<std::string>{"controller:start", "fighter:awake", "fighter:start"}));
}

TEST_F(FrameLoopTest, ActivationDuringTheFrameStepActsFromTheNextFrame) {
  GameObject* returning = nullptr;
  GameObject* fresh = nullptr;
  Recorder* switcher = nullptr;
  test::loadScene(engine, [&](engine::Scene& s) {
    // Created first and so walked first: its update runs before the walk reaches the other two.
    switcher = &s.createObject("switcher").addComponent<Recorder>("switcher");
    returning = &s.createObject("returning");
    returning->addComponent<Recorder>("returning");
    fresh = &s.createObject("fresh");
    fresh->addComponent<Recorder>("fresh");
    fresh->setActive(false);
  });
  // Lets "returning" start now, so that its comeback shows an enable but no second awake or start.
  // "fresh" is inactive and has done nothing yet.
  engine.step(0.02f);
  returning->setActive(false);  // started already, now away
  switcher->onUpdate = [&] {
    returning->setActive(true);
    fresh->setActive(true);
    switcher->onUpdate = nullptr;
  };
  calls.clear();
  engine.step(0.02f);
  // Back during the frame walk: no frame step this frame, the later steps of this frame it takes.
  // New during it: woken and enabled now, started at the next frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"switcher:fixed", "switcher:update", "returning:enable",
                                             "fresh:awake", "fresh:enable", "switcher:animate",
                                             "returning:animate", "switcher:late", "returning:late"}));
  calls.clear();
  engine.step(0.02f);
  // The late start comes before the first physics step, and from there all three take each step in
  // creation order.
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "fresh:start", "switcher:fixed", "returning:fixed", "fresh:fixed", "switcher:update",
                       "returning:update", "fresh:update", "switcher:animate", "returning:animate",
                       "fresh:animate", "switcher:late", "returning:late", "fresh:late"}));
}

TEST_F(FrameLoopTest, DeactivationDuringTheFrameStepSkipsOnlyTheOneThatLeft) {
  GameObject* leaver = nullptr;
  Recorder* switcher = nullptr;
  test::loadScene(engine, [&](engine::Scene& s) {
    switcher = &s.createObject("switcher").addComponent<Recorder>("switcher");
    // Sits between the switcher and the bystander, so a walk that lost its place when an entry
    // leaves would skip the bystander.
    leaver = &s.createObject("leaver");
    leaver->addComponent<Recorder>("leaver");
    s.createObject("bystander").addComponent<Recorder>("bystander");
  });
  engine.step(0.02f);
  switcher->onUpdate = [&] { leaver->setActive(false); };
  calls.clear();
  engine.step(0.02f);
  // The disable is immediate, inside the switcher's update, and the leaver gets no update, animate
  // or late step after it. Its physics step had already run.
  EXPECT_EQ(calls,
            (std::vector<std::string>{"switcher:fixed", "leaver:fixed", "bystander:fixed", "switcher:update",
                                      "leaver:disable", "bystander:update", "switcher:animate",
                                      "bystander:animate", "switcher:late", "bystander:late"}));
}

TEST_F(FrameLoopTest, DeactivationDisablesDescendantsButKeepsTheirOwnFlags) {
  GameObject* parent = nullptr;
  GameObject* child = nullptr;
  test::loadScene(engine, [&](engine::Scene& s) {
    parent = &s.createObject("parent");
    child = &s.createObject("child", parent);
    child->addComponent<Recorder>("child");
  });
  calls.clear();
  parent->setActive(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"child:disable"}));
  // The child keeps its own flag and is inactive only through its parent, which is also why find
  // no longer returns it.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(engine.scene()->find("child"), nullptr);
  // The child's flag is still set, so activating the parent is enough to enable it again.
  parent->setActive(true);
  EXPECT_EQ(calls.back(), "child:enable");  // woken once only
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "child:awake"), 0);
}

TEST_F(FrameLoopTest, RemovalHappensAtFrameEndOrAfterItsDelay) {
  GameObject* shortLived = nullptr;
  GameObject* delayed = nullptr;
  test::loadScene(engine, [&](engine::Scene& s) {
    shortLived = &s.createObject("short");
    shortLived->addComponent<Recorder>("short");
    delayed = &s.createObject("delayed");
    delayed->addComponent<Recorder>("delayed");
  });
  engine.step(1.0f / 60.0f);
  engine.scene()->destroy(*shortLived);
  engine.scene()->destroy(*delayed, 0.5f);
  EXPECT_NE(engine.scene()->find("short"), nullptr);  // still there until the frame ends
  engine.step(1.0f / 60.0f);
  EXPECT_EQ(engine.scene()->find("short"), nullptr);
  // With the step above this makes 29 frames, about 0.483 s, so the delay of 0.5 s has not run
  // out. Two more reach about 0.517 s, which leaves a frame to spare for rounding at exactly 30.
  for (int i = 0; i < 28; ++i) engine.step(1.0f / 60.0f);
  EXPECT_NE(engine.scene()->find("delayed"), nullptr);
  engine.step(1.0f / 60.0f);
  engine.step(1.0f / 60.0f);
  EXPECT_EQ(engine.scene()->find("delayed"), nullptr);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "delayed:destroy"), calls.end());
}

TEST_F(FrameLoopTest, SceneChangeDestroysTheOldBehavioursBeforeTheNewWake) {
  engine.scenes().setSceneList({
      {"One",
       [](engine::Scene& s) -> engine::SceneBuild {
         s.createObject("one").addComponent<Recorder>("one");
         co_return;
       }},
      {"Two",
       [](engine::Scene& s) -> engine::SceneBuild {
         s.createObject("two").addComponent<Recorder>("two");
         co_return;
       }},
  });
  engine.scenes().loadScene("One");
  engine.step(1.0f / 60.0f);
  calls.clear();
  engine.scenes().loadScene("Two");
  // Completes the scene change without running frame steps: the new behaviour is woken and
  // enabled, but no start is noted.
  engine.settle();
  EXPECT_EQ(calls, (std::vector<std::string>{"one:disable", "one:destroy", "two:awake", "two:enable"}));
}

}  // namespace
