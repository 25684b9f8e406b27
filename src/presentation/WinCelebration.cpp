#include "presentation/WinCelebration.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Widget.h"
#include "platform/Presentation.h"

namespace presentation {
namespace {

// Overshoots a little past 1 and settles: a pop.
float easeOutBack(float t) {
  constexpr float kBack = 1.9f;
  const float u = t - 1.0f;
  return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
}

float share(float at, float start, float length) { return std::clamp((at - start) / length, 0.0f, 1.0f); }

constexpr float kArc = 70.0f;   // how far above the straight line a coin's flight rises
constexpr float kBump = 0.18f;  // the total's growth as a coin lands
constexpr float kBumpSeconds = 0.15f;

}  // namespace

void WinCelebration::onEnable() {
  at_ = 0.0f;
  show();
}

void WinCelebration::update() {
  if (platform::advertCoversPicture()) return;
  at_ += engine::Time::unscaledDeltaTime();
  show();
}

void WinCelebration::show() {
  const bool still = platform::presentationSettings().reducedMotion;
  for (std::size_t i = 0; i < stars.size(); ++i) {
    const float t = still ? 1.0f : share(at_, kFirstStar + kStarGap * static_cast<float>(i), kStarPop);
    const float s = t <= 0.0f ? 0.0f : easeOutBack(t);
    stars[i]->transform().setLocalScale({s, s, 1.0f});
    stars[i]->color.a = t > 0.0f ? 1.0f : 0.0f;
  }
  // The rays come up with the middle star and turn a sixth of a turn every two seconds.
  const float raysIn = still ? 1.0f : share(at_, kFirstStar + kStarGap, kStarPop);
  rays->setLocalScale({raysIn, raysIn, 1.0f});
  rays->setLocalEulerAngles({0.0f, 0.0f, still ? 0.0f : -30.0f * at_ / 2.0f});
  const engine::Vec3 a = from->localPosition(), b = to->localPosition();
  float bump = 0.0f;
  for (std::size_t i = 0; i < coins.size(); ++i) {
    const float start = kFirstCoin + kCoinGap * static_cast<float>(i);
    const float t = share(at_, start, kCoinFlight);
    const bool flying = !still && t > 0.0f && t < 1.0f;
    engine::Image& coin = *coins[i];
    coin.color.a = flying ? 1.0f : 0.0f;
    // Across and up in an arc, faster towards the end, as if drawn in.
    const float e = t * t;
    const float spread = (static_cast<float>(i % 3) - 1.0f) * 40.0f * (1.0f - e);
    coin.transform().setLocalPosition(
        {a.x + (b.x - a.x) * e + spread, a.y + (b.y - a.y) * e + kArc * 4.0f * e * (1.0f - e), 0.0f});
    // Larger on the way, smaller as it drops into the total.
    const float grow = 1.0f + 0.5f * std::sin(t * 3.14159265f) - 0.3f * e;
    coin.transform().setLocalScale({grow, grow, 1.0f});
    const float since = at_ - start - kCoinFlight;
    if (!still && since >= 0.0f && since < kBumpSeconds) bump = std::max(bump, 1.0f - since / kBumpSeconds);
  }
  const float s = 1.0f + kBump * bump;
  to->setLocalScale({s, s, 1.0f});
}

void WinCelebration::describe(engine::TypeBuilder<WinCelebration>& type) {
  type.field("stars", &WinCelebration::stars)
      .field("coins", &WinCelebration::coins)
      .field("rays", &WinCelebration::rays)
      .field("from", &WinCelebration::from)
      .field("to", &WinCelebration::to);
}

}  // namespace presentation
