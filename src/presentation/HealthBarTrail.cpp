#include "presentation/HealthBarTrail.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Widget.h"

namespace presentation {
namespace {

float shareOf(const engine::Slider& bar) {
  const float range = bar.maxValue() - bar.minValue();
  return range > 0.0f ? std::clamp((bar.value() - bar.minValue()) / range, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

void HealthBarTrail::start() {
  eased_ = trailed_ = shareOf(*bar);
  place(*easing, eased_, eased_);
  place(*trail, trailed_, trailed_);
}

void HealthBarTrail::update() {
  // The window's clock, not the game's: a paused duel still finishes showing the last hit.
  const float dt = engine::Time::unscaledDeltaTime();
  const float now = shareOf(*bar);
  if (now >= eased_) {
    // Health that comes back shows at once.
    eased_ = now;
    trailed_ = std::max(trailed_, now);
  } else {
    eased_ = now + (eased_ - now) * std::exp(-kEaseRate * dt);
    if (eased_ - now < 0.01f) eased_ = now;  // the last few pixels would crawl
  }
  if (trailed_ > eased_) {
    waited_ += dt;
    if (waited_ > kTrailWait) trailed_ = std::max(eased_, trailed_ - kTrailSpeed * dt);
  } else {
    trailed_ = eased_;
    waited_ = 0.0f;
  }
  place(*trail, now, trailed_);
  place(*easing, now, eased_);
}

void HealthBarTrail::place(engine::Image& segment, float from, float to) const {
  const float width = bar->width * std::max(0.0f, to - from);
  segment.width = width;
  segment.height = bar->height;
  segment.transform().setLocalPosition({-bar->width / 2.0f + bar->width * from + width / 2.0f, 0.0f, 0.0f});
  segment.setEnabled(width > 0.5f);
}

void HealthBarTrail::describe(engine::TypeBuilder<HealthBarTrail>& type) {
  type.field("bar", &HealthBarTrail::bar)
      .field("easing", &HealthBarTrail::easing)
      .field("trail", &HealthBarTrail::trail);
}

}  // namespace presentation
