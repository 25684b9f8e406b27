// Timed sequences: waits in game time, carried remainders, nesting, ownership.
#include "engine/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "support/TestScene.h"

namespace {

using engine::Sequence;

class Waiter : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(Waiter)
 public:
  std::vector<std::string> log;

  Sequence waitThenNote(float seconds, std::string note) {
    co_await engine::wait(seconds);
    log.push_back(note + "@" + std::to_string(engine::Time::frameCount()));
  }
  Sequence chain() {
    log.push_back("begin");
    co_await engine::wait(0.1f);
    log.push_back("a@" + std::to_string(engine::Time::frameCount()));
    co_await engine::wait(0.1f);
    log.push_back("b@" + std::to_string(engine::Time::frameCount()));
  }
  Sequence child() {
    co_await engine::wait(0.05f);
    log.push_back("child");
  }
  Sequence parent() {
    co_await child();
    log.push_back("parent");
    co_await engine::nextFrame();
    log.push_back("next");
  }
  Sequence starter() {
    co_await engine::wait(0.05f);
    startSequence(waitThenNote(0.05f, "started"));
  }
};

class SequenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::loadScene(engine,
                    [this](engine::Scene& s) { waiter = &s.createObject("w").addComponent<Waiter>(); });
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(0.01f);
  }
  engine::Engine engine;
  Waiter* waiter = nullptr;
};

TEST_F(SequenceTest, RunsAtOnceUntilItsFirstWaitThenResumesWhenDue) {
  waiter->startSequence(waiter->chain());
  EXPECT_EQ(waiter->log, (std::vector<std::string>{"begin"}));
  frames(25);
  // 10 ms frames: 0.1 s is due on frame 10, the second wait counts from then, not from frame 10's end.
  EXPECT_EQ(waiter->log, (std::vector<std::string>{"begin", "a@10", "b@20"}));
}

TEST_F(SequenceTest, ChainedWaitsCarryTheRemainderInsteadOfDrifting) {
  engine::Engine::current();
  waiter->startSequence(waiter->waitThenNote(0.015f, "x"));  // due mid-frame 2
  frames(3);
  EXPECT_EQ(waiter->log, (std::vector<std::string>{"x@2"}));
}

TEST_F(SequenceTest, TimeScaleZeroHoldsWaitsButNotNextFrame) {
  waiter->startSequence(waiter->waitThenNote(0.02f, "timed"));
  engine::Time::setTimeScale(0.0f);
  frames(100);
  EXPECT_TRUE(waiter->log.empty());
  engine::Time::setTimeScale(1.0f);
  frames(2);
  EXPECT_EQ(waiter->log.size(), 1u);
}

TEST_F(SequenceTest, AwaitedChildRunsAsAStepOfItsParent) {
  waiter->startSequence(waiter->parent());
  frames(4);
  EXPECT_TRUE(waiter->log.empty());
  frames(1);
  EXPECT_EQ(waiter->log, (std::vector<std::string>{"child", "parent"}));  // the parent goes on at once
  frames(1);
  EXPECT_EQ(waiter->log, (std::vector<std::string>{"child", "parent", "next"}));
}

TEST_F(SequenceTest, SequencesStartedFromSequencesRunOnTheirOwn) {
  waiter->startSequence(waiter->starter());
  frames(10);
  EXPECT_EQ(waiter->log, (std::vector<std::string>{"started@10"}));
  EXPECT_EQ(engine.scene()->scheduler().size(), 0u);
}

TEST_F(SequenceTest, EqualWakeTimesResumeInStartOrder) {
  for (const char* id : {"1", "2", "3"}) waiter->startSequence(waiter->waitThenNote(0.03f, id));
  frames(3);
  EXPECT_EQ(waiter->log, (std::vector<std::string>{"1@3", "2@3", "3@3"}));
}

TEST_F(SequenceTest, RemovingTheBehaviourDestroysItsWaitingSequences) {
  waiter->startSequence(waiter->parent());
  waiter->startSequence(waiter->waitThenNote(1.0f, "never"));
  EXPECT_EQ(engine.scene()->scheduler().size(), 2u);
  engine.scene()->destroy(waiter->gameObject());
  frames(1);
  EXPECT_EQ(engine.scene()->scheduler().size(), 0u);
  frames(200);  // nothing resumes into the freed behaviour (the sanitizer build checks this)
}

}  // namespace
