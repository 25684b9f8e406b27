// Switching a character between animated and ragdoll, with real rigid bodies.
#include "duel/RangdollController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestAnimator.h"
#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "platform/physics/BulletWorld.h"
#include "scenes/registry/GameTypes.h"
#include "support/TestScene.h"

namespace {

using engine::RigidBody;

// SetUp builds the character and runs one frame, so each test begins after the controller's start
// step. The pointers are non-owning: the objects live in the scene held by engine_.
class RangdollControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::loadScene(engine_, [this](engine::Scene& s) { build(s); });
    engine_.step(1.0f / 60.0f);  // start step
  }

  void build(engine::Scene& s) {
    engine::GameObject& root = s.createObject("Character");
    root.transform().setPosition({0.0f, 5.0f, 0.0f});
    animator_ = &test::addTestAnimator(root);
    controller_ = &root.addComponent<RangdollController>();
    active_.push_back(&addBody(root));
    engine::GameObject& spine = s.createObject("Spine", &root);
    active_.push_back(&addBody(spine));
    head_ = &s.createObject("Head", &spine);
    active_.push_back(&addBody(*head_));
    // Switched off in the scene: the controller must leave these as they were set.
    inactiveKinematic_ = &addInactiveBody(s, root, "HiddenProp", true);
    inactiveDynamic_ = &addInactiveBody(s, spine, "HiddenHat", false);
  }

  static RigidBody& addBody(engine::GameObject& object) {
    object.addComponent<engine::Collider>().halfExtents = {0.1f, 0.1f, 0.1f};
    return object.addComponent<RigidBody>();
  }

  static RigidBody& addInactiveBody(engine::Scene& s, engine::GameObject& parent, std::string name,
                                    bool kinematic) {
    engine::GameObject& object = s.createObject(std::move(name), &parent);
    RigidBody& body = addBody(object);
    // The flag is set before the object is switched off, so the setting is in place when the
    // controller's start step runs.
    body.setKinematic(kinematic);
    object.setActive(false);
    return body;
  }

  // Checks the active bodies alone; those of switched-off objects have their own test. A half-done
  // switch, with the bodies changed but not the animator, fails both this and expectRagdoll.
  void expectAnimated() const {
    for (const RigidBody* body : active_) EXPECT_TRUE(body->isKinematic()) << body->gameObject().name();
    EXPECT_TRUE(animator_->enabled());
  }

  void expectRagdoll() const {
    for (const RigidBody* body : active_) EXPECT_FALSE(body->isKinematic()) << body->gameObject().name();
    EXPECT_FALSE(animator_->enabled());
  }

  void run(float seconds) {
    // Runs whole frames until the summed time reaches the target, so 0.5 s is about 30 steps;
    // float rounding in t can add one.
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) engine_.step(1.0f / 60.0f);
  }

  engine::Engine engine_{platform::makeBulletWorld};
  engine::Animator* animator_ = nullptr;
  RangdollController* controller_ = nullptr;
  std::vector<RigidBody*> active_;
  engine::GameObject* head_ = nullptr;
  RigidBody* inactiveKinematic_ = nullptr;
  RigidBody* inactiveDynamic_ = nullptr;
};

TEST_F(RangdollControllerTest, CharacterStartsAnimated) { expectAnimated(); }

TEST_F(RangdollControllerTest, DieDropsTheBodiesAndStandHoldsThemAgain) {
  const float standingHeight = head_->transform().position().y;
  controller_->Die();
  expectRagdoll();
  run(0.5f);
  const float fallenHeight = head_->transform().position().y;
  // Half a second of free fall at 9.81 is about 1.2 units, well past the 0.5 margin.
  EXPECT_LT(fallenHeight, standingHeight - 0.5f);

  controller_->Stand();
  expectAnimated();
  run(0.5f);
  // fallenHeight was read before Stand, so this catches both a jump at the switch and any further
  // fall in the half second after it.
  EXPECT_FLOAT_EQ(head_->transform().position().y, fallenHeight);  // standing up does not move it back
}

TEST_F(RangdollControllerTest, DieTwiceIsHarmless) {
  controller_->Die();
  run(0.1f);
  controller_->Die();
  expectRagdoll();
  // One Stand undoes two calls of Die: the switch sets a state and does not count calls.
  controller_->Stand();
  expectAnimated();
}

TEST_F(RangdollControllerTest, BodiesOfInactiveDescendantsKeepTheirSetting) {
  // Each hidden body is checked after the calls that would flip it: the start step and Stand would
  // make the dynamic one kinematic, Die would release the kinematic one.
  EXPECT_FALSE(inactiveDynamic_->isKinematic());  // the start step made everything else kinematic
  controller_->Die();
  EXPECT_TRUE(inactiveKinematic_->isKinematic());
  controller_->Stand();
  EXPECT_FALSE(inactiveDynamic_->isKinematic());
}

TEST_F(RangdollControllerTest, OperationsAreBoundByName) {
  registerGameTypes();
  // BoundCall finds the operation by its name, so the types are registered first. The first
  // parentheses bind object, name and arguments; the second pair makes the call.
  engine::BoundCall(*controller_, "SetKinematic", false)();
  for (const RigidBody* body : active_) EXPECT_FALSE(body->isKinematic());
  EXPECT_TRUE(animator_->enabled());  // SetKinematic alone leaves the controller on
  engine::BoundCall(*controller_, "Die")();
  expectRagdoll();
  engine::BoundCall(*controller_, "Stand")();
  expectAnimated();
}

}  // namespace
