#include "presentation/SwitchLook.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Widget.h"
#include "platform/Presentation.h"

namespace presentation {
namespace {

constexpr engine::Color kOn{0.20f, 0.74f, 0.32f, 1.0f};
constexpr engine::Color kOff{0.30f, 0.32f, 0.40f, 1.0f};

engine::Color mix(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

// White is on; the game's grey is half bright.
bool SwitchLook::on() const { return face->color.r > 0.75f; }

void SwitchLook::start() {
  at_ = on() ? 1.0f : 0.0f;
  show();
}

void SwitchLook::update() {
  const float target = on() ? 1.0f : 0.0f;
  if (at_ == target) return;
  const float step = platform::presentationSettings().reducedMotion
                         ? 1.0f
                         : engine::Time::unscaledDeltaTime() / kSlideSeconds;
  at_ = target > at_ ? std::min(target, at_ + step) : std::max(target, at_ - step);
  show();
}

void SwitchLook::show() {
  const float eased = at_ * at_ * (3.0f - 2.0f * at_);
  engine::Transform& t = knob->transform();
  const engine::Vec3 p = t.localPosition();
  t.setLocalPosition({centre + travel * (2.0f * eased - 1.0f), p.y, p.z});
  const engine::Color track = mix(kOff, kOn, eased);
  for (engine::Image* part : {trackMiddle, trackLeft, trackRight}) part->color = track;
}

void SwitchLook::describe(engine::TypeBuilder<SwitchLook>& type) {
  type.field("face", &SwitchLook::face)
      .field("knob", &SwitchLook::knob)
      .field("trackMiddle", &SwitchLook::trackMiddle)
      .field("trackLeft", &SwitchLook::trackLeft)
      .field("trackRight", &SwitchLook::trackRight);
}

}  // namespace presentation
