// The procedural humanoid as a ragdoll: it stands while animated, falls in one piece and rests
// on the floor once its bodies go dynamic.
#include "scenes/kit/HumanoidKit.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Physics.h"
#include "platform/physics/BulletWorld.h"
#include "support/TestScene.h"

namespace {

using engine::HumanBone;

class HumanoidKitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::loadScene(engine, [this](engine::Scene& s) {
      auto& floor = s.createObject("Floor");
      floor.transform().setLocalPosition({0, -0.5f, 0});
      // Half a unit thick each way round a centre at y = -0.5, which puts the floor's top at y =
      // 0, the level the height checks measure from.
      floor.addComponent<engine::Collider>().halfExtents = {10, 0.5f, 10};
      humanoid = scenes::buildHumanoid(s, "Fighter");
    });
  }
  void run(float seconds) {
    // The cast drops a part step: 4 s runs 240 steps.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.step(1.0f / 60.0f);
  }
  void setKinematic(bool kinematic) {
    for (auto* body : humanoid.root->getComponentsInChildren<engine::RigidBody>(false))
      body->setKinematic(kinematic);
  }

  engine::Engine engine{platform::makeBulletWorld};
  scenes::Humanoid humanoid;
};

TEST_F(HumanoidKitTest, EveryBoneIsKnownToTheControllerAndCarriesABody) {
  // Count stands one past the last bone, so a bone added to the enum before it is tested too.
  for (int b = 0; b < static_cast<int>(HumanBone::Count); ++b) {
    engine::Transform* bone = humanoid.animator->getBoneTransform(static_cast<HumanBone>(b));
    // Must stop the test on null, as the next check dereferences the bone.
    ASSERT_NE(bone, nullptr) << engine::boneName(static_cast<HumanBone>(b));
    EXPECT_NE(bone->gameObject().getComponent<engine::RigidBody>(), nullptr);
  }
  EXPECT_NEAR(humanoid.bone(HumanBone::Head)->position().y, 1.6f, 0.1f);
}

TEST_F(HumanoidKitTest, KinematicBodiesHoldTheStandingPose) {
  run(1.0f);
  EXPECT_NEAR(humanoid.bone(HumanBone::Head)->position().y, 1.6f, 0.1f);
}

TEST_F(HumanoidKitTest, ADynamicRagdollFallsInOnePieceOntoTheFloor) {
  run(0.1f);
  setKinematic(false);
  // Forces do not move a kinematic body in Bullet, so the push comes after the switch to dynamic.
  // It acts mostly along x and tips the figure over.
  humanoid.bone(HumanBone::Head)->gameObject().getComponent<engine::RigidBody>()->addForce({1000, 0, 100});
  run(4.0f);
  const engine::Vec3 hips = humanoid.bone(HumanBone::Hips)->position();
  for (int b = 0; b < static_cast<int>(HumanBone::Count); ++b) {
    const engine::Vec3 p = humanoid.bone(static_cast<HumanBone>(b))->position();
    EXPECT_GT(p.y, -0.05f) << engine::boneName(static_cast<HumanBone>(b)) << " went through the floor";
    EXPECT_LT(p.y, 0.6f) << engine::boneName(static_cast<HumanBone>(b)) << " is still up";
    // A bone whose joint gave way would drift from the hips; 1.2 leaves room for a body lying
    // stretched out, whose head stood at 1.6.
    EXPECT_LT(engine::distance(p, hips), 1.2f)
        << engine::boneName(static_cast<HumanBone>(b)) << " came apart";
  }
}

}  // namespace
