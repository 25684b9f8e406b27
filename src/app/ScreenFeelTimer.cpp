#include "app/ScreenFeelTimer.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

// 0 to 1 through a span that began at `from`, or < 0 before it and > 1 after.
float through(double now, double from, double span) { return static_cast<float>((now - from) / span); }

}  // namespace

void ScreenFeelTimer::take(const platform::ScreenFeel::Requests& requests, double now) {
  if (requests.holdSeconds > 0.0f) holdUntil_ = now + requests.holdSeconds;
  if (requests.shake > 0.0f) {
    // A new hit never weakens a shake still running.
    const float left =
        shakeStrength_ * (1.0f - std::clamp(through(now, shakeFrom_, kShakeSeconds), 0.0f, 1.0f));
    shakeStrength_ = std::max(requests.shake, left);
    shakeFrom_ = now;
  }
  if (requests.pulse) pulseFrom_ = now;
}

void ScreenFeelTimer::pressed(const engine::GameObject* button, double now) {
  button_ = button;
  pressFrom_ = now;
}

platform::sdl::PictureFeel ScreenFeelTimer::feel(double now, bool pointerHeld) const {
  platform::sdl::PictureFeel out;
  const float shakeAt = through(now, shakeFrom_, kShakeSeconds);
  if (shakeFrom_ >= 0.0 && shakeAt < 1.0f) {
    // Two detuned swings so the shake does not read as a wobble; it dies away quadratically.
    const float fade = (1.0f - shakeAt) * (1.0f - shakeAt);
    const float size = kShakeMetres * shakeStrength_ * fade;
    const auto t = static_cast<float>(now - shakeFrom_);
    out.shake = {size * std::sin(t * 71.0f), size * 0.7f * std::sin(t * 53.0f + 1.3f), 0.0f};
  }
  const float pulseAt = through(now, pulseFrom_, kPulseSeconds);
  if (pulseFrom_ >= 0.0 && pulseAt < 1.0f) out.pulse = 1.0f - pulseAt;
  if (button_ && (pointerHeld || now - pressFrom_ < kPressSeconds)) out.pressedControl = button_;
  return out;
}

}  // namespace app
