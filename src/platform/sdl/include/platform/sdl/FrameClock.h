#pragma once
// Turns real elapsed time into fixed game steps. A long stall (a dragged window, a debugger) is
// clamped, so the game slows down for a moment instead of racing through a burst of steps.

namespace platform::sdl {

class FrameClock {
 public:
  static constexpr double kStep = 1.0 / 60.0;
  static constexpr double kMaxFrame = 0.25;

  // The whole steps now due after `elapsedSeconds` more of real time; the rest carries over.
  int advance(double elapsedSeconds);
  double carried() const { return carried_; }

 private:
  double carried_ = 0.0;
};

}  // namespace platform::sdl
