#include "app/BonePoints.h"

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Transform.h"

namespace app {

namespace {

bool atShapeCentre(engine::HumanBone bone) {
  return bone == engine::HumanBone::Head || bone == engine::HumanBone::LeftHand ||
         bone == engine::HumanBone::RightHand;
}

}  // namespace

std::string boneNames() {
  std::string names;
  for (int i = 0; i < static_cast<int>(engine::HumanBone::Count); ++i) {
    if (!names.empty()) names += ", ";
    names += engine::boneName(static_cast<engine::HumanBone>(i));
  }
  return names;
}

std::optional<engine::Vec3> bonePoint(const engine::GameObject& object, engine::HumanBone bone) {
  const auto* animator = object.getComponent<engine::Animator>();
  const engine::Transform* t = animator ? animator->getBoneTransform(bone) : nullptr;
  if (!t) return std::nullopt;
  const auto* shape = t->gameObject().getComponent<engine::Collider>();
  return atShapeCentre(bone) && shape ? t->transformPoint(shape->center) : t->position();
}

}  // namespace app
