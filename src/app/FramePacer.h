#pragma once
// The window's frame loop decides here how much game time each drawn frame covers: as many fixed
// steps as the clock owes since the last frame, then one picture of the latest state. Game time
// thus keeps the wall clock's pace whatever the drawing costs; a slow picture only means fewer
// pictures.

#include <functional>

namespace app {

class FramePacer {
 public:
  // Seconds on a clock that never goes back.
  using Clock = std::function<double()>;

  static constexpr double kStep = 1.0 / 60.0;
  // The most steps one frame takes: a picture every 8 steps (7.5 a second) is a slideshow
  // already. Past it the game slows down rather than jumping, and the surplus is dropped, so a
  // stall (a dragged window, a debugger) or steps that cost more than they cover cannot make the
  // next frames owe ever more steps.
  static constexpr int kMaxSteps = 8;

  // The first frame is owed one step, so the first picture shows a stepped game.
  explicit FramePacer(Clock clock);

  // The steps owed now, at most kMaxSteps; a part step carries over to the next frame.
  int beginFrame();
  // The time since the last frame is not owed (the app was in the background).
  void resume();

 private:
  Clock clock_;
  double last_;
  double carried_ = kStep;
};

}  // namespace app
