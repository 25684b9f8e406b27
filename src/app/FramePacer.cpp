#include "app/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace app {

FramePacer::FramePacer(Clock clock) : clock_(std::move(clock)), last_(clock_()) {}

int FramePacer::beginFrame() {
  const double at = clock_();
  carried_ += std::max(at - last_, 0.0);
  last_ = at;
  // A hair of slack so that 1/60 s of float-summed time still counts as a step.
  const double whole = std::floor((carried_ + 1e-9) / kStep);
  carried_ = std::max(carried_ - whole * kStep, 0.0);
  return static_cast<int>(std::min(whole, static_cast<double>(kMaxSteps)));
}

void FramePacer::resume() {
  last_ = clock_();
  carried_ = 0.0;
}

}  // namespace app
