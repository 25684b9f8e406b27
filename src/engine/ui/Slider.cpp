#include <algorithm>
#include <cmath>

#include "engine/ui/Bindings.h"
#include "engine/ui/Widget.h"

namespace engine {

// NaN is refused everywhere: it would compare unequal forever and fire on every set.

void Slider::setValue(float value) {
  if (std::isnan(value)) return;
  const float clamped = std::clamp(value, min_, max_);
  if (clamped == value_) return;
  value_ = clamped;
  invokeAll(onValueChanged);
}

void Slider::setMaxValue(float max) {
  if (std::isnan(max)) return;
  max_ = max;
  min_ = std::min(min_, max_);  // keeps the range ordered, so the clamp is defined
  setValue(value_);
}

void Slider::setMinValue(float min) {
  if (std::isnan(min)) return;
  min_ = min;
  max_ = std::max(max_, min_);
  setValue(value_);
}

}  // namespace engine
