// Local-x tweens on game time: their end, completion, replacement, pauses, removals and easings.
#include "engine/Tween.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "support/CaseName.h"
#include "support/TestScene.h"

namespace {

using engine::Ease;

// Counts completions into a counter that outlives it; may chain one more tween from its completion.
class TweenProbe : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(TweenProbe)
 public:
  int* done = nullptr;
  engine::GameObject* chainTo = nullptr;
  void makeReadyToClick() {
    // done is not tested for null, so it has to be set before the first completion arrives.
    ++*done;
    // Clears chainTo as it is read, so the chained tween's own completion finds null and stops.
    // Left set, each completion would start another tween without end.
    if (engine::GameObject* next = std::exchange(chainTo, nullptr)) {
      engine::Tweener::of(gameObject().scene())
          .moveLocalX(*next, 20.0f, 0.125f, Ease::Linear, engine::BoundCall(*this, "makeReadyToClick"));
    }
  }
  static void describe(engine::TypeBuilder<TweenProbe>& t) {
    // This string is what the BoundCall objects in these tests name, so both spellings have to
    // match.
    t.operation("makeReadyToClick", &TweenProbe::makeReadyToClick);
  }
};

// Steps of 1/8 s add up exactly, so "at the end and not before" is a sharp boundary.
constexpr float kStep = 0.125f;

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TypeRegistry::instance().add<TweenProbe>();
    test::loadScene(engine, [this](engine::Scene& s) {
      strip = &s.createObject("levelImage_Child");
      // The y of 7 is there to show that a tween along x leaves the other coordinate alone.
      strip->transform().setLocalPosition({100.0f, 7.0f, 0.0f});
      probe = &s.createObject("levels").addComponent<TweenProbe>();
      probe->done = &completions;
    });
  }

  // Looked up through the current scene on each call, since a tweener belongs to one scene.
  engine::Tweener& tweener() { return engine::Tweener::of(*engine.scene()); }
  engine::BoundCall ready() { return engine::BoundCall(*probe, "makeReadyToClick"); }
  float x() const { return strip->transform().localPosition().x; }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.step(kStep);
  }

  engine::Engine engine;
  engine::GameObject* strip = nullptr;
  TweenProbe* probe = nullptr;
  int completions = 0;
};

TEST_F(TweenTest, OneTweenerPerScene) {
  engine::Tweener& first = tweener();
  EXPECT_EQ(&tweener(), &first);
  EXPECT_EQ(first.gameObject().name(), "Tweener");
}

TEST_F(TweenTest, ReachesExactlyTheTargetAtTheEndThenCompletesOnce) {
  tweener().moveLocalX(*strip, -630.0f, 0.5f, Ease::Linear, ready());
  steps(1);
  // The way from 100 to -630 is 730 and 0.5 s is four steps, so one step moves a quarter of it:
  // 100 - 182.5 = -82.5.
  EXPECT_FLOAT_EQ(x(), 100.0f - 730.0f / 4.0f);
  steps(2);
  EXPECT_NE(x(), -630.0f);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(tweener().isTweening(*strip));

  steps(1);
  // Compared exactly, not within a tolerance: the last step has to land on the target itself.
  EXPECT_EQ(x(), -630.0f);
  EXPECT_FLOAT_EQ(strip->transform().localPosition().y, 7.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tweener().isTweening(*strip));
  // Steps on past the end, to show that the finished tween neither moves the object nor completes
  // again.
  steps(4);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(x(), -630.0f);
}

TEST_F(TweenTest, ANewTweenReplacesTheRunningOneWithoutItsCompletion) {
  int replacedCompletions = 0;
  auto& other = engine.scene()->createObject("other").addComponent<TweenProbe>();
  other.done = &replacedCompletions;
  tweener().moveLocalX(*strip, 900.0f, 1.0f, Ease::Linear, engine::BoundCall(other, "makeReadyToClick"));
  steps(2);
  // Two of eight steps from 100 to 900 give 300. The new tween takes two steps to 0, so after one
  // of them x is 150.
  const float midway = x();
  tweener().moveLocalX(*strip, 0.0f, 0.25f, Ease::Linear, ready());
  steps(1);
  EXPECT_FLOAT_EQ(x(), midway / 2.0f);  // starts from where the first left it
  // The replaced tween had six steps left, so these would take it to its end and its completion if
  // it were still running.
  steps(10);
  EXPECT_EQ(x(), 0.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(replacedCompletions, 0);
}

TEST_F(TweenTest, ATimeScaleOfZeroHoldsIt) {
  tweener().moveLocalX(*strip, 500.0f, 0.5f, Ease::Linear, ready());
  steps(1);
  const float held = x();
  engine::Time::setTimeScale(0.0f);
  // Twenty steps would be 2.5 s at normal scale, five times the tween's length.
  steps(20);
  EXPECT_EQ(x(), held);
  EXPECT_EQ(completions, 0);
  engine::Time::setTimeScale(1.0f);
  // One of the four steps was done before the hold, so exactly three finish it; the held time
  // doesn't count.
  steps(3);
  EXPECT_EQ(x(), 500.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ZeroTimeLandsAtTheNextAnimationStep) {
  tweener().moveLocalX(*strip, 42.0f, 0.0f, Ease::OutBack, ready());
  EXPECT_EQ(x(), 100.0f);
  // With the scale at zero no game time passes, yet a tween of zero length still lands and
  // completes in the next step.
  engine::Time::setTimeScale(0.0f);
  steps(1);
  EXPECT_EQ(x(), 42.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ACompletionMayStartTheNextTween) {
  probe->chainTo = strip;
  tweener().moveLocalX(*strip, 10.0f, 0.125f, Ease::Linear, ready());
  steps(1);
  EXPECT_EQ(x(), 10.0f);
  // The completion started a new tween on the same object. It has to survive the clean-up of the
  // one that has just ended.
  EXPECT_TRUE(tweener().isTweening(*strip));
  steps(1);
  EXPECT_EQ(x(), 20.0f);
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, AnObjectRemovedMidTweenIsLeftAlone) {
  tweener().moveLocalX(*strip, -630.0f, 0.5f, Ease::Linear, ready());
  steps(1);
  engine.scene()->destroy(*strip);
  steps(8);  // the address sanitizer build catches any write to the freed object
  EXPECT_EQ(engine.scene()->find("levelImage_Child"), nullptr);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ARemovedCompletionTargetIsNotCalledButTheMoveFinishes) {
  tweener().moveLocalX(*strip, -630.0f, 0.5f, Ease::Linear, ready());
  steps(1);
  engine.scene()->destroy(probe->gameObject());
  // The removed probe only loses its call. The strip still exists, so its three remaining steps
  // run and reach the target.
  steps(8);
  EXPECT_EQ(x(), -630.0f);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ASceneEndingMidTweenFreesCleanly) {
  // Objects made before and after the tweener are freed on either side of it.
  tweener().moveLocalX(*strip, -630.0f, 0.5f, Ease::Linear, ready());
  auto& late = engine.scene()->createObject("late");
  tweener().moveLocalX(late, 50.0f, 0.5f, Ease::Linear, ready());
  steps(1);
  // A scene is current, so this only asks for the swap; the old scene with its two running tweens
  // is freed during the steps below.
  engine.scenes().loadScene("Test");
  steps(8);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, CancelStopsWhereItIs) {
  tweener().moveLocalX(*strip, -630.0f, 0.5f, Ease::Linear, ready());
  steps(2);
  const float stopped = x();
  tweener().cancel(*strip);
  // Two steps were left when it was cancelled at the halfway point, -265, so eight would show a
  // tween that still ran.
  steps(8);
  EXPECT_EQ(x(), stopped);
  EXPECT_EQ(completions, 0);
}

struct EaseCase {
  const char* name;
  Ease ease;
  float quarter;  // f(0.25)
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, StartsAtZeroEndsAtOneAndFollowsItsCurve) {
  const EaseCase c = GetParam();
  EXPECT_NEAR(engine::applyEase(c.ease, 0.0f), 0.0f, 1e-6f);
  EXPECT_NEAR(engine::applyEase(c.ease, 1.0f), 1.0f, 1e-6f);
  // The looser tolerance fits the rounded values in the table below, such as 0.81741.
  EXPECT_NEAR(engine::applyEase(c.ease, 0.25f), c.quarter, 1e-4f);
  EXPECT_NEAR(engine::applyEase(c.ease, 2.0f), 1.0f, 1e-6f);  // out of range clamps
}

INSTANTIATE_TEST_SUITE_P(EveryEase, EaseTest,
                         ::testing::Values(EaseCase{"Linear", Ease::Linear, 0.25f},
                                           EaseCase{"InQuad", Ease::InQuad, 0.0625f},
                                           EaseCase{"OutQuad", Ease::OutQuad, 0.4375f},
                                           EaseCase{"InOutQuad", Ease::InOutQuad, 0.125f},
                                           EaseCase{"OutBack", Ease::OutBack, 0.81741f},
                                           EaseCase{"InOutSine", Ease::InOutSine, 0.1464466f}),
                         test::caseName);

}  // namespace
