#include "scenes/kit/HumanoidKit.h"

#include "engine/Physics.h"

namespace scenes {
namespace {

using engine::ColliderShape;
using engine::HumanBone;
using engine::JointKind;
using engine::Vec3;

struct BoneSpec {
  HumanBone bone;
  HumanBone parent;  // Count: the character's root
  Vec3 offset;       // from the parent bone, metres
  ColliderShape shape;
  Vec3 halfExtents;  // box; x is the radius of a sphere
  Vec3 center;
  float mass;
  JointKind joint;
  float low, high;  // degrees
  Vec3 axis;
};

constexpr HumanBone kRoot = HumanBone::Count;

// About 1.75 m tall, arms along ±x. Masses follow the usual share of a 70 kg body.
// clang-format off
constexpr BoneSpec kBones[] = {
    {HumanBone::Hips, kRoot, {0, 0.95f, 0}, ColliderShape::Box, {0.16f, 0.1f, 0.1f}, {}, 11, JointKind::ConeTwist, 0, 0, {}},
    {HumanBone::Spine, HumanBone::Hips, {0, 0.12f, 0}, ColliderShape::Box, {0.15f, 0.1f, 0.09f}, {0, 0.08f, 0}, 9, JointKind::Hinge, -20, 45, Vec3::right()},
    {HumanBone::Chest, HumanBone::Spine, {0, 0.2f, 0}, ColliderShape::Box, {0.18f, 0.13f, 0.1f}, {0, 0.1f, 0}, 14, JointKind::Hinge, -15, 30, Vec3::right()},
    {HumanBone::Neck, HumanBone::Chest, {0, 0.25f, 0}, ColliderShape::Box, {0.04f, 0.04f, 0.04f}, {0, 0.03f, 0}, 1, JointKind::ConeTwist, -30, 30, Vec3::up()},
    {HumanBone::Head, HumanBone::Neck, {0, 0.08f, 0}, ColliderShape::Sphere, {0.11f, 0, 0}, {0, 0.1f, 0}, 5, JointKind::ConeTwist, -40, 40, Vec3::up()},
    {HumanBone::LeftUpperArm, HumanBone::Chest, {-0.2f, 0.2f, 0}, ColliderShape::Box, {0.14f, 0.045f, 0.045f}, {-0.14f, 0, 0}, 2.5f, JointKind::ConeTwist, -80, 80, Vec3::right()},
    {HumanBone::LeftLowerArm, HumanBone::LeftUpperArm, {-0.28f, 0, 0}, ColliderShape::Box, {0.12f, 0.04f, 0.04f}, {-0.12f, 0, 0}, 1.5f, JointKind::Hinge, 0, 140, Vec3::up()},
    {HumanBone::LeftHand, HumanBone::LeftLowerArm, {-0.25f, 0, 0}, ColliderShape::Box, {0.06f, 0.02f, 0.04f}, {-0.05f, 0, 0}, 0.5f, JointKind::ConeTwist, -40, 40, Vec3::right()},
    {HumanBone::RightUpperArm, HumanBone::Chest, {0.2f, 0.2f, 0}, ColliderShape::Box, {0.14f, 0.045f, 0.045f}, {0.14f, 0, 0}, 2.5f, JointKind::ConeTwist, -80, 80, Vec3::right()},
    {HumanBone::RightLowerArm, HumanBone::RightUpperArm, {0.28f, 0, 0}, ColliderShape::Box, {0.12f, 0.04f, 0.04f}, {0.12f, 0, 0}, 1.5f, JointKind::Hinge, -140, 0, Vec3::up()},
    {HumanBone::RightHand, HumanBone::RightLowerArm, {0.25f, 0, 0}, ColliderShape::Box, {0.06f, 0.02f, 0.04f}, {0.05f, 0, 0}, 0.5f, JointKind::ConeTwist, -40, 40, Vec3::right()},
    {HumanBone::LeftUpperLeg, HumanBone::Hips, {-0.1f, -0.05f, 0}, ColliderShape::Box, {0.07f, 0.21f, 0.07f}, {0, -0.21f, 0}, 7, JointKind::ConeTwist, -60, 60, Vec3::down()},
    {HumanBone::LeftLowerLeg, HumanBone::LeftUpperLeg, {0, -0.43f, 0}, ColliderShape::Box, {0.055f, 0.2f, 0.055f}, {0, -0.2f, 0}, 3.5f, JointKind::Hinge, -140, 0, Vec3::right()},
    {HumanBone::LeftFoot, HumanBone::LeftLowerLeg, {0, -0.42f, 0}, ColliderShape::Box, {0.05f, 0.03f, 0.11f}, {0, -0.02f, 0.05f}, 1, JointKind::ConeTwist, -30, 30, Vec3::right()},
    {HumanBone::RightUpperLeg, HumanBone::Hips, {0.1f, -0.05f, 0}, ColliderShape::Box, {0.07f, 0.21f, 0.07f}, {0, -0.21f, 0}, 7, JointKind::ConeTwist, -60, 60, Vec3::down()},
    {HumanBone::RightLowerLeg, HumanBone::RightUpperLeg, {0, -0.43f, 0}, ColliderShape::Box, {0.055f, 0.2f, 0.055f}, {0, -0.2f, 0}, 3.5f, JointKind::Hinge, -140, 0, Vec3::right()},
    {HumanBone::RightFoot, HumanBone::RightLowerLeg, {0, -0.42f, 0}, ColliderShape::Box, {0.05f, 0.03f, 0.11f}, {0, -0.02f, 0.05f}, 1, JointKind::ConeTwist, -30, 30, Vec3::right()},
};
// clang-format on

// Arms lie along x, everything else along y: the long axis follows the height, the others the build.
Vec3 alongBody(Vec3 v, HumanBone bone, float length, float width) {
  return isArmBone(bone) ? Vec3{v.x * length, v.y * width, v.z * width}
                         : Vec3{v.x * width, v.y * length, v.z * width};
}

Vec3 boneOffset(const BoneSpec& part, const Proportions& p) {
  // Shoulders and hips sit wider on a broader body; every other offset is a bone length.
  const bool widthJoint =
      (part.parent == HumanBone::Chest && isArmBone(part.bone)) || part.parent == HumanBone::Hips;
  const Vec3 tall = part.offset * p.height;
  return widthJoint ? Vec3{part.offset.x * p.build, tall.y, tall.z} : tall;
}

void addCollider(engine::GameObject& bone, const BoneSpec& part, const Proportions& p) {
  auto& collider = bone.addComponent<engine::Collider>();
  collider.shape = part.shape;
  if (part.shape == ColliderShape::Sphere) {
    const float scale = p.height * p.headSize;
    collider.radius = part.halfExtents.x * scale;
    collider.halfExtents = part.halfExtents * scale;
    collider.center = part.center * scale;
  } else {
    collider.halfExtents = alongBody(part.halfExtents, part.bone, p.height, p.build);
    collider.radius = collider.halfExtents.x;
    collider.center = alongBody(part.center, part.bone, p.height, p.build);
  }
}

}  // namespace

bool isArmBone(HumanBone bone) { return bone >= HumanBone::LeftUpperArm && bone <= HumanBone::RightHand; }

Humanoid buildSkeleton(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                       const Proportions& proportions) {
  Humanoid h;
  h.root = &scene.createObject(name, parent);
  for (const BoneSpec& part : kBones) {
    engine::GameObject* boneParent = part.parent == kRoot ? h.root : &h.bone(part.parent)->gameObject();
    engine::GameObject& bone = scene.createObject(std::string(engine::boneName(part.bone)), boneParent);
    bone.transform().setLocalPosition(boneOffset(part, proportions));
    h.bones[static_cast<int>(part.bone)] = &bone.transform();
  }
  return h;
}

Humanoid buildHumanoid(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                       const Proportions& proportions) {
  Humanoid h = buildSkeleton(scene, name, parent, proportions);
  h.animator = &h.root->addComponent<engine::Animator>();
  const float massScale = proportions.height * proportions.build * proportions.build;
  for (const BoneSpec& part : kBones) {
    engine::GameObject& bone = h.bone(part.bone)->gameObject();
    addCollider(bone, part, proportions);
    auto& body = bone.addComponent<engine::RigidBody>();
    body.setMass(part.mass * massScale);
    body.setKinematic(true);
    if (part.parent != kRoot) {
      auto& joint = bone.addComponent<engine::Joint>();
      joint.kind = part.joint;
      joint.connectedBody = h.bone(part.parent)->gameObject().getComponent<engine::RigidBody>();
      joint.axis = part.axis;
      joint.lowLimit = part.low;
      joint.highLimit = part.high;
    }
    h.animator->setBone(part.bone, &bone.transform());
  }
  return h;
}

}  // namespace scenes
