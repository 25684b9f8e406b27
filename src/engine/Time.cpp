/*
 * Steps the scaled and unscaled clocks together, so a new scale affects game time only from the
 * next advance.
 */
#include "engine/Time.h"

namespace engine {

void Time::advance(float unscaledDelta) {
  unscaledDelta_ = unscaledDelta;
  delta_ = unscaledDelta * scale_;
  unscaledTime_ += unscaledDelta;
  time_ += delta_;
  ++frames_;
}

void Time::reset() {
  delta_ = unscaledDelta_ = 0.0f;
  time_ = unscaledTime_ = 0.0;
  scale_ = 1.0f;
  frames_ = 0;
}

}  // namespace engine
