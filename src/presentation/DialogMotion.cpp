#include "presentation/DialogMotion.h"

#include "engine/Transform.h"
#include "platform/Presentation.h"

namespace presentation {

void DialogMotion::lateUpdate() {
  const engine::Vec3 s = panel->localScale();
  if (s.x >= 1.0f && s.y >= 1.0f) return;
  if (platform::presentationSettings().reducedMotion) {
    panel->setLocalScale({1.0f, 1.0f, s.z});
    return;
  }
  if (!bend) return;
  if (from_ < 0.0f) from_ = s.x;
  const auto bent = [this](float scale) {
    constexpr float kBack = 1.4f;
    const float u = (scale - from_) / (1.0f - from_) - 1.0f;
    return from_ + (1.0f - from_) * (1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u);
  };
  panel->setLocalScale({bent(s.x), bent(s.y), s.z});
}

void DialogMotion::describe(engine::TypeBuilder<DialogMotion>& type) {
  type.field("panel", &DialogMotion::panel);
}

}  // namespace presentation
