#include "presentation/LoadingBarMotion.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Widget.h"
#include "platform/Presentation.h"

namespace presentation {
namespace {
// A background load reports 0.9 once built; the overlay reads that as full, as the game's does.
constexpr float kBuilt = 0.9f;
constexpr float kSheenAlpha = 0.35f;
}  // namespace

void LoadingBarMotion::onEnable() {
  shown_ = 0.0f;
  sheenAt_ = 0.0f;
  show();
}

void LoadingBarMotion::update() {
  const float load = engine::Engine::current().scenes().loadingProgress();
  const float target = std::max(gameFill->fillAmount, std::clamp(load / kBuilt, 0.0f, 1.0f));
  const float dt = engine::Time::unscaledDeltaTime();
  const bool still = platform::presentationSettings().reducedMotion;
  shown_ = still ? target : shown_ + (target - shown_) * (1.0f - std::exp(-dt * kEaseRate));
  if (target - shown_ < 0.005f) shown_ = target;
  sheenAt_ = std::fmod(sheenAt_ + dt / kSheenSeconds, 1.0f);
  show();
}

void LoadingBarMotion::show() {
  fill->fillAmount = shown_;
  percent->text = std::to_string(static_cast<int>(shown_ * 100.0f)) + "%";
  const bool running = shown_ < 1.0f && !platform::presentationSettings().reducedMotion;
  sheen->color.a = running ? kSheenAlpha * std::sin(sheenAt_ * 3.14159265f) : 0.0f;
  engine::Transform& t = sheen->transform();
  const engine::Vec3 p = t.localPosition();
  t.setLocalPosition({(sheenAt_ - 0.5f) * (trackWidth - sheen->width), p.y, p.z});
}

void LoadingBarMotion::describe(engine::TypeBuilder<LoadingBarMotion>& type) {
  type.field("gameFill", &LoadingBarMotion::gameFill)
      .field("fill", &LoadingBarMotion::fill)
      .field("percent", &LoadingBarMotion::percent)
      .field("sheen", &LoadingBarMotion::sheen);
}

}  // namespace presentation
