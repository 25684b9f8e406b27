// The window loop's pacing, on a clock the test moves: each frame takes the steps the pacer owes,
// and the frame's steps and picture cost what the case says.
#include "app/FramePacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using app::FramePacer;
constexpr double kStep = FramePacer::kStep;

struct FakeClock {
  double seconds = 100.0;
  FramePacer::Clock clock() {
    return [this] { return seconds; };
  }
};

struct Played {
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  std::vector<int> steps;  // per frame
  // The first frame pays for the frame before the run: the steps of the others.
  int fewest() const { return *std::min_element(steps.begin() + 1, steps.end()); }
  int most() const { return *std::max_element(steps.begin() + 1, steps.end()); }
};

// Frames as the window loop runs them: the steps owed, each costing `stepCost`, then a picture
// costing `drawCost`, until `wall` seconds have gone by.
Played play(FramePacer& pacer, FakeClock& time, double wall, double drawCost, double stepCost) {
  Played out;
  const double start = time.seconds;
  while (time.seconds - start < wall) {
    const int steps = pacer.beginFrame();
    out.gameSeconds += steps * kStep;
    time.seconds += steps * stepCost + drawCost;
    out.steps.push_back(steps);
  }
  out.wallSeconds = time.seconds - start;
  return out;
}

TEST(FramePacer, GameTimeKeepsWallTimeAtAnyDrawingRate) {
  struct Case {
    double drawCost;
    int fewestSteps, mostSteps;
  };
  // From faster than the steps (some frames take none) to 8 frames a second (7.5 steps each).
  for (const Case& c : {Case{0.004, 0, 1}, Case{0.012, 0, 1}, Case{0.023, 1, 2}, Case{0.050, 2, 4},
                        Case{0.111, 6, 7}, Case{0.125, 7, 8}}) {
    FakeClock time;
    FramePacer pacer(time.clock());
    const Played run = play(pacer, time, 20.0, c.drawCost, 0.0002);
    // Game time trails the wall clock by at most the frame in progress and a part step.
    EXPECT_LE(run.gameSeconds, run.wallSeconds + kStep) << c.drawCost;
    EXPECT_GE(run.gameSeconds, run.wallSeconds - c.drawCost - 2 * kStep) << c.drawCost;
    EXPECT_GE(run.fewest(), c.fewestSteps) << c.drawCost;
    EXPECT_LE(run.most(), c.mostSteps) << c.drawCost;
  }
}

TEST(FramePacer, TheStepCapHoldsAndASlowStretchLeavesNoBacklog) {
  FakeClock time;
  FramePacer pacer(time.clock());
  play(pacer, time, 1.0, 0.016, 0.0002);
  // Half a second a picture: each frame owes 30 steps and takes the cap; the game slows down.
  const Played slow = play(pacer, time, 5.0, 0.5, 0.0002);
  EXPECT_EQ(slow.fewest(), FramePacer::kMaxSteps);
  EXPECT_EQ(slow.most(), FramePacer::kMaxSteps);
  EXPECT_LT(slow.gameSeconds, slow.wallSeconds / 3);
  // Back to fast pictures: the first pays for the last slow one, capped; the surplus is gone, so
  // no burst of catching-up steps follows.
  const Played after = play(pacer, time, 1.0, 0.016, 0.0002);
  EXPECT_EQ(after.steps.front(), FramePacer::kMaxSteps);
  EXPECT_LE(after.most(), 1);
  EXPECT_NEAR(after.gameSeconds - FramePacer::kMaxSteps * kStep, after.wallSeconds, 2 * kStep);
}

// Steps that cost more than the time they cover would owe more steps each frame (a spiral);
// capped, every frame costs the same and the game runs slow but steady.
TEST(FramePacer, StepsDearerThanTheirTimeDoNotSpiral) {
  FakeClock time;
  FramePacer pacer(time.clock());
  play(pacer, time, 0.5, 0.010, 0.030);
  const Played run = play(pacer, time, 10.0, 0.010, 0.030);
  EXPECT_EQ(run.fewest(), FramePacer::kMaxSteps);
  EXPECT_EQ(run.most(), FramePacer::kMaxSteps);
  const double frameSeconds = run.wallSeconds / static_cast<double>(run.steps.size());
  EXPECT_NEAR(frameSeconds, FramePacer::kMaxSteps * 0.030 + 0.010, 1e-9);
}

TEST(FramePacer, StepsAtSixtyAHertzCarryingTheRestAndDroppingAStall) {
  struct Case {
    double elapsed;
    int steps;
  };
  FakeClock time;
  FramePacer pacer(time.clock());
  EXPECT_EQ(pacer.beginFrame(), 1);  // the first picture shows a stepped game
  for (const Case& c :
       {Case{kStep, 1}, Case{kStep / 2, 0}, Case{kStep / 2, 1}, Case{3 * kStep + kStep / 4, 3},
        Case{10.0, FramePacer::kMaxSteps}, Case{3 * kStep / 4, 1}, Case{0.0, 0}}) {
    time.seconds += c.elapsed;
    EXPECT_EQ(pacer.beginFrame(), c.steps) << c.elapsed;
  }
}

TEST(FramePacer, TimeInTheBackgroundIsNotOwed) {
  FakeClock time;
  FramePacer pacer(time.clock());
  pacer.beginFrame();
  time.seconds += kStep / 2;
  pacer.resume();
  time.seconds += 30.0;
  pacer.resume();
  EXPECT_EQ(pacer.beginFrame(), 0);
  time.seconds += kStep;
  EXPECT_EQ(pacer.beginFrame(), 1);
}

}  // namespace
