// Timed sequences: waits in game time, carried remainders, nesting, ownership.
#include "engine/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "support/CaseName.h"
#include "support/TestScene.h"

namespace {

using engine::Sequence;

enum class Pause { Timed, NextFrame };

// Either way due in the fifth 10 ms frame: a timed wait in its timed pass, a next-frame one after.
Sequence pause(Pause how) {
  if (how == Pause::Timed) {
    co_await engine::wait(0.05f);
  } else {
    co_await engine::wait(0.04f);
    co_await engine::nextFrame();
  }
}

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
  Sequence waits(std::vector<float> seconds) {
    for (std::size_t i = 0; i < seconds.size(); ++i) {
      co_await engine::wait(seconds[i]);
      log.push_back(std::to_string(i) + "@" + std::to_string(engine::Time::frameCount()));
    }
  }
  // Waits by `how`, then stops every sequence of `target` (this one's own when it is `this`),
  // then goes on to a second wait.
  Sequence stopAfter(Pause how, Waiter& target) {
    co_await pause(how);
    target.stopAllSequences();
    log.push_back("stopped");
    co_await pause(how);
    log.push_back("after the stop");
  }
  Sequence noteAfter(Pause how, std::string note) {
    co_await pause(how);
    log.push_back(std::move(note));
  }
  Sequence childThatStops() {
    co_await engine::nextFrame();
    stopAllSequences();
    co_await engine::wait(0.01f);
    log.push_back("child after the stop");
  }
  Sequence parentOfAStopper() {
    co_await childThatStops();
    log.push_back("parent after the stop");
  }
  Sequence starter() {
    co_await engine::wait(0.05f);
    startSequence(waitThenNote(0.05f, "started"));
  }
};

class SequenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::loadScene(engine, [this](engine::Scene& s) {
      waiter = &s.createObject("w").addComponent<Waiter>();
      other = &s.createObject("o").addComponent<Waiter>();
    });
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(0.01f);
  }
  engine::Engine engine;
  Waiter* waiter = nullptr;
  Waiter* other = nullptr;
};

TEST_F(SequenceTest, RunsAtOnceUntilItsFirstWaitThenResumesWhenDue) {
  waiter->startSequence(waiter->chain());
  EXPECT_EQ(waiter->log, (std::vector<std::string>{"begin"}));
  frames(25);
  // 10 ms frames: 0.1 s is due on frame 10, the second wait counts from then, not from frame 10's end.
  EXPECT_EQ(waiter->log, (std::vector<std::string>{"begin", "a@10", "b@20"}));
}

TEST_F(SequenceTest, ChainedWaitsCarryTheRemainderInsteadOfDrifting) {
  // 15 ms waits on 10 ms frames: each is due mid-frame and the next counts from that moment, so
  // they end at 15, 30, 45 ms (frames 2, 3, 5). Counting from the frame instead drifts: 2, 4, 6.
  waiter->startSequence(waiter->waits({0.015f, 0.015f, 0.015f}));
  frames(6);
  EXPECT_EQ(waiter->log, (std::vector<std::string>{"0@2", "1@3", "2@5"}));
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

// Stopping from inside a resume pass reaches the sequences due later in that same pass.
struct StopCase {
  const char* name;
  Pause stopper;  // how the stopping sequence waits before it stops the other behaviour's
  Pause stopped;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class SequenceStop : public SequenceTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(SequenceStop, AStoppedSequenceDueInTheSamePassNeverRuns) {
  // Started first, so the stopper is resumed first in the pass where both are due.
  waiter->startSequence(waiter->stopAfter(GetParam().stopper, *other));
  other->startSequence(other->noteAfter(GetParam().stopped, "ran"));
  frames(10);
  EXPECT_EQ(other->log, std::vector<std::string>{});
  EXPECT_EQ(waiter->log, (std::vector<std::string>{"stopped", "after the stop"}));
  EXPECT_EQ(engine.scene()->scheduler().size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Passes, SequenceStop,
                         ::testing::Values(StopCase{"BothTimed", Pause::Timed, Pause::Timed},
                                           StopCase{"BothNextFrame", Pause::NextFrame, Pause::NextFrame},
                                           StopCase{"TimedStopsNextFrame", Pause::Timed, Pause::NextFrame}),
                         test::caseName);

TEST_F(SequenceTest, ASequenceThatStopsItsOwnBehaviourEndsAtItsNextWait) {
  waiter->startSequence(waiter->stopAfter(Pause::NextFrame, *waiter));
  waiter->startSequence(waiter->noteAfter(Pause::NextFrame, "sibling ran"));  // due in the same pass
  frames(5);
  // The stopper finishes the step it is in, then is gone with its sibling.
  EXPECT_EQ(waiter->log, (std::vector<std::string>{"stopped"}));
  frames(10);
  EXPECT_EQ(waiter->log, (std::vector<std::string>{"stopped"}));
  EXPECT_EQ(engine.scene()->scheduler().size(), 0u);
}

TEST_F(SequenceTest, AChildThatStopsItsBehaviourEndsItsParentToo) {
  waiter->startSequence(waiter->parentOfAStopper());
  frames(10);
  EXPECT_EQ(waiter->log, std::vector<std::string>{});
  EXPECT_EQ(engine.scene()->scheduler().size(), 0u);
}

TEST_F(SequenceTest, SequencesStartedAfterAStopRun) {
  waiter->startSequence(waiter->stopAfter(Pause::NextFrame, *other));
  other->startSequence(other->noteAfter(Pause::NextFrame, "stopped one"));
  frames(5);
  other->startSequence(other->noteAfter(Pause::NextFrame, "started after"));
  frames(10);
  EXPECT_EQ(other->log, std::vector<std::string>{"started after"});
}

}  // namespace
