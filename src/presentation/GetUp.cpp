#include "presentation/GetUp.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace presentation {

void GetUp::start() {
  animator_ = gameObject().getComponent<engine::Animator>();
  if (!animator_) return;
  for (int i = 0; i < static_cast<int>(bones_.size()); ++i) {
    Bone& bone = bones_[i];
    bone.transform = animator_->getBoneTransform(static_cast<engine::HumanBone>(i));
    if (bone.transform) bone.standing = bone.transform->localPosition();
  }
}

void GetUp::lateUpdate() {
  if (!animator_) return;
  if (!animator_->enabled()) {
    // Down: remember where the ragdoll has the bones, the start of a get-up.
    down_ = true;
    elapsed_ = -1.0f;
    for (Bone& bone : bones_) {
      if (!bone.transform) continue;
      bone.fallenAt = bone.transform->localPosition();
      bone.fallenTurn = bone.transform->localRotation();
    }
    return;
  }
  if (down_) {
    down_ = false;
    elapsed_ = 0.0f;
  }
  if (!gettingUp()) return;
  elapsed_ += engine::Time::unscaledDeltaTime();
  const float t = std::clamp(elapsed_ / std::max(seconds, 1e-3f), 0.0f, 1.0f);
  const float w = t * t * (3.0f - 2.0f * t);  // eases out of the fall and into the stance
  for (const Bone& bone : bones_) {
    if (!bone.transform) continue;
    bone.transform->setLocalPosition(lerp(bone.fallenAt, bone.standing, w));
    bone.transform->setLocalRotation(slerp(bone.fallenTurn, bone.transform->localRotation(), w));
  }
  if (t >= 1.0f) elapsed_ = -1.0f;
}

void GetUp::describe(engine::TypeBuilder<GetUp>& type) { type.field("seconds", &GetUp::seconds); }

}  // namespace presentation
