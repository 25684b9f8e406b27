#include "platform/sdl/FrameClock.h"

#include <algorithm>

namespace platform::sdl {

int FrameClock::advance(double elapsedSeconds) {
  carried_ += std::clamp(elapsedSeconds, 0.0, kMaxFrame);
  // A hair of slack so that 1/60 s of float-summed time still counts as a step.
  const int steps = static_cast<int>((carried_ + 1e-9) / kStep);
  carried_ = std::max(carried_ - steps * kStep, 0.0);
  return steps;
}

}  // namespace platform::sdl
