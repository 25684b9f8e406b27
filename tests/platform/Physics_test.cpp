// Bodies, joints, contacts and triggers on the Bullet world, driven one physics step per frame.

#include "engine/Physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/physics/BulletWorld.h"
#include "support/CaseName.h"
#include "support/TestScene.h"

namespace {

using engine::Vec3;

// Every contact and trigger call, as "TriggerEnter Ball:Player" (other's name and tag).
class ContactLog : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(ContactLog)
 public:
  void onCollisionEnter(const engine::Collision& c) override { note("CollisionEnter", c); }
  void onCollisionStay(const engine::Collision& c) override { note("CollisionStay", c); }
  void onCollisionExit(const engine::Collision& c) override { note("CollisionExit", c); }
  void onTriggerEnter(const engine::Collision& c) override { note("TriggerEnter", c); }
  void onTriggerStay(const engine::Collision& c) override { note("TriggerStay", c); }
  void onTriggerExit(const engine::Collision& c) override { note("TriggerExit", c); }

  // The calls with repeats folded, so a run of stays reads as one line.
  std::vector<std::string> folded() const {
    std::vector<std::string> out;
    for (const auto& line : lines) {
      // Only neighbouring repeats fold: Enter, Stay, Stay, Exit becomes three lines, but a Stay
      // after the Exit would show as a fourth, so order and re-entry stay visible.
      if (out.empty() || out.back() != line) out.push_back(line);
    }
    return out;
  }
  // One entry per call, unfolded, for tests that count calls or look at the very last one.
  std::vector<std::string> lines;

 private:
  // Copies the name and tag into the line at once, so the log stays readable after the other
  // object is destroyed.
  void note(const char* what, const engine::Collision& c) {
    lines.push_back(std::string(what) + " " + c.other->name() + ":" + c.other->tag());
  }
};

engine::GameObject& makeObject(engine::Scene& s, const char* name, Vec3 position,
                               engine::GameObject* parent = nullptr) {
  engine::GameObject& o = s.createObject(name, parent);
  o.transform().setPosition(position);
  return o;
}

// Sizes are measured from the centre: half extents of 0.5 make a cube of side 1.
engine::Collider& addBox(engine::GameObject& o, Vec3 halfExtents) {
  auto& c = o.addComponent<engine::Collider>();
  c.shape = engine::ColliderShape::Box;
  c.halfExtents = halfExtents;
  return c;
}

engine::Collider& addSphere(engine::GameObject& o, float radius) {
  auto& c = o.addComponent<engine::Collider>();
  c.shape = engine::ColliderShape::Sphere;
  c.radius = radius;
  return c;
}

// Dynamic unless asked otherwise. Objects that get a collider but no body from these helpers serve
// as fixed scenery.
engine::RigidBody& addBody(engine::GameObject& o, bool kinematic = false) {
  auto& b = o.addComponent<engine::RigidBody>();
  b.setKinematic(kinematic);
  return b;
}

// A wide static floor whose top is at y = 0.
engine::GameObject& makeFloor(engine::Scene& s) {
  // The centre at -0.5 plus the half height of 0.5 puts the top at 0, so a body at rest on the
  // floor has its centre at its own radius or half height.
  engine::GameObject& floor = makeObject(s, "Floor", {0.0f, -0.5f, 0.0f});
  floor.setTag("Ground");
  addBox(floor, {20.0f, 0.5f, 20.0f});
  return floor;
}

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Gives each test its own engine with a Bullet world. Tests fill the scene through build, keep
// pointers to what they need, then advance time with run or with single steps.
class PhysicsTest : public ::testing::Test {
 protected:
  // The content callback has to run before this returns, because tests use the pointers it fills
  // straight afterwards.
  void build(std::function<void(engine::Scene&)> content) { test::loadScene(engine, std::move(content)); }
  void run(float seconds) {
    // Rounds instead of truncating: a float quotient such as 0.3 / 0.02 may land just under 15,
    // and truncation would then lose a step.
    const long steps = std::lround(seconds / kStep);
    for (long i = 0; i < steps; ++i) engine.step(kStep);
  }
  // One frame is exactly one physics step.
  static constexpr float kStep = 0.02f;
  engine::Engine engine{platform::makeBulletWorld};
};

// --- Bodies ---

TEST_F(PhysicsTest, DynamicBodyFallsUnderGravityAndRestsOnTheFloor) {
  engine::GameObject* ball = nullptr;
  build([&](engine::Scene& s) {
    makeFloor(s);
    ball = &makeObject(s, "Ball", {0.0f, 3.0f, 0.0f});
    addSphere(*ball, 0.5f);
    addBody(*ball);
  });
  // Free fall covers about 1.2 in half a second, taking the ball from 3 to about 1.8. The longer
  // run that follows lets it land and come to rest.
  run(0.5f);
  EXPECT_LT(ball->transform().position().y, 2.0f);
  run(3.0f);
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(length(ball->getComponent<engine::RigidBody>()->velocity()), 0.0f, 0.05f);
}

// The world keeps a small pool of contacts (a duel needs some 160); a scene with more touching
// pairs than that still rests every body on the floor.
TEST_F(PhysicsTest, MoreContactsThanThePoolHoldsStillRest) {
  constexpr int kSide = 20;  // 400 balls, each touching the floor
  std::vector<engine::GameObject*> balls;
  build([&](engine::Scene& s) {
    makeFloor(s);
    for (int i = 0; i < kSide * kSide; ++i) {
      const Vec3 at{static_cast<float>(i % kSide) - 9.5f, 0.6f, static_cast<float>(i / kSide) - 9.5f};
      balls.push_back(&makeObject(s, "Ball", at));
      addSphere(*balls.back(), 0.4f);
      addBody(*balls.back());
    }
  });
  run(2.0f);
  for (const engine::GameObject* ball : balls) ASSERT_NEAR(ball->transform().position().y, 0.4f, 0.03f);
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformAndPushesWithoutFalling) {
  engine::GameObject* paddle = nullptr;
  engine::GameObject* crate = nullptr;
  build([&](engine::Scene& s) {
    makeFloor(s);
    // With a half height of 0.5 the paddle's underside is at 0.1, so it clears the floor and meets
    // nothing but the crate.
    paddle = &makeObject(s, "Paddle", {-2.0f, 0.6f, 0.0f});
    addBox(*paddle, {0.5f, 0.5f, 0.5f});
    addBody(*paddle, true);
    crate = &makeObject(s, "Crate", {0.0f, 0.5f, 0.0f});
    addBox(*crate, {0.5f, 0.5f, 0.5f});
    addBody(*crate);
  });
  const float speed = 2.0f;
  // 75 steps of 2 * 0.02 = 0.04 move the paddle 3 units, from -2 to 1.
  for (int i = 0; i < 75; ++i) {
    paddle->transform().setPosition(paddle->transform().position() + Vec3{speed * kStep, 0.0f, 0.0f});
    engine.step(kStep);
  }
  EXPECT_FLOAT_EQ(paddle->transform().position().y, 0.6f);
  // No velocity was ever set on the paddle; the body has to report the one implied by its
  // transform's movement per step.
  EXPECT_NEAR(paddle->getComponent<engine::RigidBody>()->velocity().x, speed, 0.01f);
  // The paddle ends at x = 1, so the crate must have been shoved past x = 1.9.
  EXPECT_GT(crate->transform().position().x, 1.8f);
}

TEST_F(PhysicsTest, SwitchingKinematicAndDynamicAtRunTime) {
  engine::GameObject* box = nullptr;
  build([&](engine::Scene& s) {
    makeFloor(s);
    box = &makeObject(s, "Box", {0.0f, 3.0f, 0.0f});
    addBox(*box, {0.5f, 0.5f, 0.5f});
    addBody(*box, true);
  });
  auto& body = *box->getComponent<engine::RigidBody>();
  run(1.0f);
  EXPECT_FLOAT_EQ(box->transform().position().y, 3.0f) << "a kinematic body hovers";

  body.setKinematic(false);
  // Long enough to drop roughly 0.8 and reach a speed near 3.9, still well above the floor, so the
  // switch back happens in mid-air.
  run(0.4f);
  const float fallingAt = box->transform().position().y;
  EXPECT_LT(fallingAt, 2.5f);
  EXPECT_LT(body.velocity().y, -2.0f);

  body.setKinematic(true);
  // The height must match fallingAt to float precision, so neither the fall speed nor one more
  // step of gravity may carry over into the kinematic state.
  run(0.5f);
  EXPECT_FLOAT_EQ(box->transform().position().y, fallingAt) << "back to kinematic stops it";
  EXPECT_NEAR(body.velocity().y, 0.0f, 1e-4f);

  body.setKinematic(false);
  run(2.5f);
  EXPECT_NEAR(box->transform().position().y, 0.5f, 0.03f) << "lands on the floor, not through it";
}

struct ForceCase {
  const char* name;
  engine::ForceMode mode;
  float expectedVelocityX;  // mass 2, force 10 along x, one 0.02 s step
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const ForceCase& c, std::ostream* os) { *os << c.name; }

class PhysicsForceTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(PhysicsForceTest, LastsOneStep) {
  engine::RigidBody* body = nullptr;
  build([&](engine::Scene& s) {
    // High up with no floor, so no contact disturbs the velocity; damping is switched off below so
    // that the expected values hold to 1e-4.
    engine::GameObject& o = makeObject(s, "Ball", {0.0f, 100.0f, 0.0f});
    addSphere(o, 0.5f);
    body = &addBody(o);
    body->setMass(2.0f);
    body->linearDamping = 0.0f;
  });
  body->addForce({10.0f, 0.0f, 0.0f}, GetParam().mode);
  engine.step(kStep);
  EXPECT_NEAR(body->velocity().x, GetParam().expectedVelocityX, 1e-4f);
  // One step of gravity gives -9.81 * 0.02 = -0.1962, whatever the mode did along x.
  EXPECT_NEAR(body->velocity().y, -9.81f * kStep, 1e-4f);
  // A force that stayed queued would act again here: the Force case would go from 0.1 to 0.2.
  engine.step(kStep);
  EXPECT_NEAR(body->velocity().x, GetParam().expectedVelocityX, 1e-4f) << "no force left over";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PhysicsForceTest,
    ::testing::Values(ForceCase{"Force", engine::ForceMode::Force, 10.0f / 2.0f * 0.02f},
                      ForceCase{"Acceleration", engine::ForceMode::Acceleration, 10.0f * 0.02f},
                      ForceCase{"Impulse", engine::ForceMode::Impulse, 10.0f / 2.0f},
                      ForceCase{"VelocityChange", engine::ForceMode::VelocityChange, 10.0f}),
    test::caseName);

// Queued changes act in the step, on top of whatever the velocity is by then.
TEST_F(PhysicsTest, SetVelocityReplacesTheVelocityAndQueuedChangesStillApply) {
  engine::RigidBody* body = nullptr;
  build([&](engine::Scene& s) {
    engine::GameObject& o = makeObject(s, "Ball", {0.0f, 100.0f, 0.0f});
    body = &addBody(o);
    body->linearDamping = 0.0f;
  });
  // Queued before setVelocity and must survive it: the velocity reads 1 until the step, then 1 + 5
  // = 6 along x, with the later change adding 2 along z.
  body->addForce({5.0f, 0.0f, 0.0f}, engine::ForceMode::VelocityChange);
  body->setVelocity({1.0f, 0.0f, 0.0f});
  body->addForce({0.0f, 0.0f, 2.0f}, engine::ForceMode::VelocityChange);
  EXPECT_EQ(body->velocity(), (Vec3{1.0f, 0.0f, 0.0f}));
  engine.step(kStep);
  EXPECT_NEAR(body->velocity().x, 6.0f, 1e-4f);
  EXPECT_NEAR(body->velocity().z, 2.0f, 1e-4f);
}

TEST_F(PhysicsTest, InactiveObjectsBodyLeavesTheWorld) {
  engine::GameObject* shelf = nullptr;
  engine::GameObject* crate = nullptr;
  engine::GameObject* parked = nullptr;
  build([&](engine::Scene& s) {
    makeFloor(s);
    shelf = &makeObject(s, "Shelf", {0.0f, 2.0f, 0.0f});
    // The shelf's top is at 2.0 + 0.1 = 2.1, so a crate with a half height of 0.5 rests with its
    // centre at 2.6, where it starts.
    addBox(*shelf, {1.0f, 0.1f, 1.0f});
    crate = &makeObject(s, "Crate", {0.0f, 2.6f, 0.0f});
    addBox(*crate, {0.5f, 0.5f, 0.5f});
    addBody(*crate);
    parked = &makeObject(s, "Parked", {5.0f, 4.0f, 0.0f});
    addSphere(*parked, 0.5f);
    addBody(*parked);
    // Switched off while the scene is being built, so the body is inactive before the first step
    // runs.
    parked->setActive(false);
  });
  run(1.0f);
  EXPECT_NEAR(crate->transform().position().y, 2.6f, 0.03f) << "rests on the shelf";
  EXPECT_FLOAT_EQ(parked->transform().position().y, 4.0f) << "an inactive body does not fall";

  // Both directions at once: the crate, at rest by now, must start falling when its support goes,
  // and the parked body must join the world when its object wakes.
  shelf->setActive(false);
  parked->setActive(true);
  run(2.0f);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(parked->transform().position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, ScaleAndCentreShapeTheBody) {
  engine::GameObject* post = nullptr;
  build([&](engine::Scene& s) {
    makeFloor(s);
    post = &makeObject(s, "Post", {0.0f, 0.5f, 0.0f});
    // The scale applies to the collider's centre as well as its size: half height 0.5 * 2 = 1 and
    // centre 0.5 * 2 = 1, so the box reaches from the pivot to 2 above it. With an unscaled centre
    // it would come to rest with the pivot at 0.5.
    post->transform().setLocalScale({1.0f, 2.0f, 1.0f});
    engine::Collider& c = addBox(*post, {0.5f, 0.5f, 0.5f});
    c.center = {0.0f, 0.5f, 0.0f};
    addBody(*post);
  });
  run(2.0f);
  // The box is 2 tall and sits on the pivot's far side: the pivot comes to rest on the floor.
  EXPECT_NEAR(post->transform().position().y, 0.0f, 0.03f);
  // Writing the simulated pose back to the transform must leave the scale alone.
  EXPECT_NEAR(post->transform().localScale().y, 2.0f, 1e-6f);
}

// --- Joints ---

// A small ragdoll: pelvis, spine, head and two thighs, each a capsule hanging from its joint.
struct Ragdoll {
  // Runs parallel to restLocal, index for index. The pelvis is added first, so entry 0 is the root
  // the others are measured from.
  std::vector<engine::GameObject*> bones;
  std::vector<Vec3> restLocal;  // each bone's place under its parent, which its joint holds
};

// Add a parent before its children: the joint takes the parent's body, which has to exist by then.
// The kind is ignored for a bone without a parent, since it gets no joint.
engine::GameObject& addBone(engine::Scene& s, Ragdoll& doll, const char* name, engine::GameObject* parent,
                            Vec3 local, float length, engine::JointKind kind) {
  engine::GameObject& bone = s.createObject(name, parent);
  bone.transform().setLocalPosition(local);
  auto& c = bone.addComponent<engine::Collider>();
  c.shape = engine::ColliderShape::Capsule;
  c.radius = 0.08f;
  c.height = length;
  // Centred half a length below the pivot, so the bone hangs from the point where its joint holds
  // it.
  c.center = {0.0f, -length * 0.5f, 0.0f};
  // Kinematic at first, so the doll keeps its pose until the test releases the bones together.
  addBody(bone, true);
  if (parent) {
    auto& j = bone.addComponent<engine::Joint>();
    j.kind = kind;
    j.connectedBody = parent->getComponent<engine::RigidBody>();
    j.lowLimit = -40.0f;
    j.highLimit = 40.0f;
  }
  doll.bones.push_back(&bone);
  doll.restLocal.push_back(local);
  return bone;
}

TEST_F(PhysicsTest, RagdollFallsAndSettlesAboveTheFloorInOnePiece) {
  Ragdoll doll;
  build([&](engine::Scene& s) {
    makeFloor(s);
    using engine::JointKind;
    engine::GameObject& pelvis =
        addBone(s, doll, "Pelvis", nullptr, {0.0f, 1.3f, 0.0f}, 0.2f, JointKind::Hinge);
    engine::GameObject& spine =
        addBone(s, doll, "Spine", &pelvis, {0.0f, 0.45f, 0.0f}, 0.4f, JointKind::Hinge);
    addBone(s, doll, "Head", &spine, {0.0f, 0.3f, 0.0f}, 0.25f, JointKind::ConeTwist);
    addBone(s, doll, "ThighL", &pelvis, {-0.15f, -0.15f, 0.0f}, 0.5f, JointKind::ConeTwist);
    addBone(s, doll, "ThighR", &pelvis, {0.15f, -0.15f, 0.0f}, 0.5f, JointKind::ConeTwist);
  });
  // The bones are still kinematic here, so the offsets taken next describe the undisturbed pose.
  run(0.2f);
  // Measures each bone from the pelvis, which cancels the fall they share and leaves just their
  // movement against each other.
  auto offsets = [&] {
    std::vector<Vec3> out;
    for (auto* bone : doll.bones)
      out.push_back(bone->transform().position() - doll.bones[0]->transform().position());
    return out;
  };
  const std::vector<Vec3> standing = offsets();
  for (auto* bone : doll.bones) bone->getComponent<engine::RigidBody>()->setKinematic(false);
  // Falling freely from rest, the bones keep their places relative to each other; an object
  // placed before its parent would be dragged a step's fall further.
  run(0.3f);
  // The pelvis falls roughly 0.45 from 1.3. The thighs' lower ends start around 0.6 up, so nothing
  // has hit the floor yet and the offsets are still those of free fall.
  ASSERT_LT(doll.bones[0]->transform().position().y, 1.0f);
  for (std::size_t i = 0; i < doll.bones.size(); ++i) {
    // At this point the speed is near 2.9, so one step's fall is about 0.06, well over the 0.01
    // allowed.
    EXPECT_LT(distance(offsets()[i], standing[i]), 0.01f) << doll.bones[i]->name();
  }
  run(6.0f);
  for (std::size_t i = 0; i < doll.bones.size(); ++i) {
    const engine::GameObject& bone = *doll.bones[i];
    const Vec3 p = bone.transform().position();
    SCOPED_TRACE(bone.name());
    ASSERT_TRUE(finite(p));
    EXPECT_GT(p.y, 0.0f);
    EXPECT_LT(p.y, 1.0f) << "fell over";
    EXPECT_LT(std::abs(p.x) + std::abs(p.z), 3.0f);
    EXPECT_LT(length(bone.getComponent<engine::RigidBody>()->velocity()), 0.2f) << "still moving";
    if (i > 0) {
      // The local position is the joint's place seen from the parent. It stays put however the
      // bones turn, and changes if they are pulled apart.
      EXPECT_LT(distance(bone.transform().localPosition(), doll.restLocal[i]), 0.05f) << "joint let go";
    }
  }
}

TEST_F(PhysicsTest, HingeLimitsAreDegreesAndPinToTheWorldWithoutAConnectedBody) {
  engine::GameObject* arm = nullptr;
  build([&](engine::Scene& s) {
    arm = &makeObject(s, "Arm", {0.0f, 3.0f, 0.0f});
    auto& c = arm->addComponent<engine::Collider>();
    c.shape = engine::ColliderShape::Capsule;
    c.radius = 0.05f;
    c.height = 1.0f;
    c.center = {0.0f, -0.5f, 0.0f};
    addBody(*arm).angularDamping = 0.0f;
    auto& j = arm->addComponent<engine::Joint>();
    j.kind = engine::JointKind::Hinge;
    // Turning about the forward axis keeps the swing in the x-y plane, the plane of the sideways
    // push given below.
    j.axis = Vec3::forward();
    j.lowLimit = -30.0f;
    j.highLimit = 30.0f;
  });
  // Enough to swing over the top if nothing held it back.
  arm->getComponent<engine::RigidBody>()->setVelocity({6.0f, 0.0f, 0.0f});
  // Keeps the largest angle over all 100 steps, since the arm swings back and its final angle
  // would say nothing about the limit.
  float widest = 0.0f;
  for (int i = 0; i < 100; ++i) {
    engine.step(kStep);
    widest = std::max(widest, angleBetween(arm->transform().rotation(), engine::Quat::identity()));
  }
  // The lower bound shows that the arm really swung; the upper one leaves 6 degrees of overshoot
  // beyond the limit of 30.
  EXPECT_GT(widest, 20.0f);
  EXPECT_LT(widest, 36.0f);
  // With no connected body the pivot is held at its starting point in the world, so the arm turns
  // without falling.
  EXPECT_LT(distance(arm->transform().position(), {0.0f, 3.0f, 0.0f}), 0.05f);
}

// --- Contacts and triggers ---

TEST_F(PhysicsTest, TriggersAndCollisionsReachBothObjectsWithTheOtherOne) {
  ContactLog* zoneLog = nullptr;
  ContactLog* ballLog = nullptr;
  ContactLog* floorLog = nullptr;
  engine::GameObject* ball = nullptr;
  build([&](engine::Scene& s) {
    floorLog = &makeFloor(s).addComponent<ContactLog>();
    engine::GameObject& zone = makeObject(s, "Zone", {0.0f, 2.0f, 0.0f});
    zone.setTag("Finish");
    // The zone spans y 1.5 to 2.5, between the ball's start at 4 and the floor, so the ball passes
    // through it completely before it lands.
    addBox(zone, {1.0f, 0.5f, 1.0f}).isTrigger = true;
    zoneLog = &zone.addComponent<ContactLog>();
    ball = &makeObject(s, "Ball", {0.0f, 4.0f, 0.0f});
    ball->setTag("Player");
    addSphere(*ball, 0.25f);
    addBody(*ball);
    ballLog = &ball->addComponent<ContactLog>();
  });
  run(2.0f);
  EXPECT_NEAR(ball->transform().position().y, 0.25f, 0.03f) << "fell through the trigger";
  // Lifts the ball off the floor to end its contact. In 0.2 s it rises about 0.4, so its top is
  // near 0.9, short of the zone at 1.5, and no second trigger entry appears.
  ball->getComponent<engine::RigidBody>()->addForce({0.0f, 3.0f, 0.0f}, engine::ForceMode::VelocityChange);
  run(0.2f);

  using Lines = std::vector<std::string>;
  EXPECT_EQ(zoneLog->folded(),
            (Lines{"TriggerEnter Ball:Player", "TriggerStay Ball:Player", "TriggerExit Ball:Player"}));
  EXPECT_EQ(floorLog->folded(),
            (Lines{"CollisionEnter Ball:Player", "CollisionStay Ball:Player", "CollisionExit Ball:Player"}));
  // The order matters too: the zone's three calls are over before the first contact with the
  // floor.
  EXPECT_EQ(ballLog->folded(), (Lines{"TriggerEnter Zone:Finish", "TriggerStay Zone:Finish",
                                      "TriggerExit Zone:Finish", "CollisionEnter Floor:Ground",
                                      "CollisionStay Floor:Ground", "CollisionExit Floor:Ground"}));
}

TEST_F(PhysicsTest, KinematicBodyEntersTriggersButScenerySeesNoScenery) {
  ContactLog* zoneLog = nullptr;
  engine::GameObject* hand = nullptr;
  build([&](engine::Scene& s) {
    engine::GameObject& zone = makeObject(s, "Face", {0.0f, 1.0f, 0.0f});
    addSphere(zone, 0.3f).isTrigger = true;
    zoneLog = &zone.addComponent<ContactLog>();
    engine::GameObject& post = makeObject(s, "Post", {0.2f, 1.0f, 0.0f});  // overlapping scenery
    // The post reaches from x = 0.1 to 0.3, inside the zone's radius of 0.3. Neither object has a
    // body, so their overlap must report nothing.
    addBox(post, {0.1f, 0.1f, 0.1f});
    hand = &makeObject(s, "Hand", {3.0f, 1.0f, 0.0f});
    addSphere(*hand, 0.1f);
    addBody(*hand, true);
  });
  run(0.1f);
  EXPECT_TRUE(zoneLog->lines.empty());
  // Jumps straight into the zone; the overlap is to be noticed in the very next step.
  hand->transform().setPosition({0.0f, 1.0f, 0.0f});
  engine.step(kStep);
  // A single step gives the Enter alone, without a Stay. "Untagged" is the tag of an object that
  // was never given one.
  EXPECT_EQ(zoneLog->folded(), std::vector<std::string>{"TriggerEnter Hand:Untagged"});
}

// The values serve as indices into kNames in removalName, so a new entry or a changed order has to
// be made in both places.
enum class Removal { Destroy, Deactivate, DisableBody };

class PhysicsRemovalTest : public PhysicsTest, public ::testing::WithParamInterface<Removal> {};

TEST_P(PhysicsRemovalTest, RemovingATouchingBodyReportsExit) {
  ContactLog* floorLog = nullptr;
  engine::GameObject* ball = nullptr;
  build([&](engine::Scene& s) {
    floorLog = &makeFloor(s).addComponent<ContactLog>();
    // With a radius of 0.25 the ball starts 0.05 above the floor, so it lands at once and is in
    // steady contact well before the 0.5 s are over.
    ball = &makeObject(s, "Ball", {0.0f, 0.3f, 0.0f});
    ball->setTag("Player");
    addSphere(*ball, 0.25f);
    addBody(*ball);
  });
  run(0.5f);
  ASSERT_EQ(floorLog->folded().back(), "CollisionStay Ball:Player");
  switch (GetParam()) {
    case Removal::Destroy:
      // The ball pointer is not used after this. The exit must still carry its name and tag, so
      // the object has to remain readable until the exit is delivered.
      engine.scene()->destroy(*ball);
      break;
    case Removal::Deactivate:
      ball->setActive(false);
      break;
    case Removal::DisableBody:
      ball->getComponent<engine::RigidBody>()->setEnabled(false);
      break;
  }
  // One step is enough for the exit to be delivered, whichever way the body was removed.
  engine.step(kStep);
  EXPECT_EQ(floorLog->folded().back(), "CollisionExit Ball:Player");
  // Takes the count as a baseline rather than expecting 1, so an earlier exit from a bounce does
  // no harm; what matters is that the removal's exit is not repeated.
  const auto exits = std::count(floorLog->lines.begin(), floorLog->lines.end(), "CollisionExit Ball:Player");
  run(0.2f);
  EXPECT_EQ(std::count(floorLog->lines.begin(), floorLog->lines.end(), "CollisionExit Ball:Player"), exits);
  EXPECT_EQ(floorLog->lines.back(), "CollisionExit Ball:Player") << "nothing after the exit";
}

void PrintTo(Removal r, std::ostream* os) { *os << static_cast<int>(r); }

std::string removalName(const ::testing::TestParamInfo<Removal>& info) {
  constexpr const char* kNames[] = {"Destroy", "Deactivate", "DisableBody"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Ways, PhysicsRemovalTest,
                         ::testing::Values(Removal::Destroy, Removal::Deactivate, Removal::DisableBody),
                         removalName);

// A handler that ends the other party's presence while the world is delivering contacts.
class Vanisher : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(Vanisher)
 public:
  void onCollisionEnter(const engine::Collision& c) override { c.other->setActive(false); }
};

TEST_F(PhysicsTest, HandlersMayRemoveBodiesDuringDelivery) {
  ContactLog* floorLog = nullptr;
  engine::GameObject* ball = nullptr;
  build([&](engine::Scene& s) {
    engine::GameObject& floor = makeFloor(s);
    // Sits on the same object as the log, so the log must still get the Enter even if this handler
    // has already switched the ball off.
    floor.addComponent<Vanisher>();
    floorLog = &floor.addComponent<ContactLog>();
    ball = &makeObject(s, "Ball", {0.0f, 1.0f, 0.0f});
    addSphere(*ball, 0.25f);
    addBody(*ball);
  });
  run(1.0f);
  EXPECT_FALSE(ball->activeSelf());
  // No Stay may come between the two: the ball is gone from the first contact on, yet its exit is
  // still reported.
  EXPECT_EQ(floorLog->folded(),
            (std::vector<std::string>{"CollisionEnter Ball:Untagged", "CollisionExit Ball:Untagged"}));
}

TEST(PhysicsWithoutWorld, ComponentsStayInert) {
  // Built without a world factory, unlike the fixture's engine, so nothing simulates the bodies.
  engine::Engine engine;
  engine::RigidBody* body = nullptr;
  test::loadScene(engine, [&](engine::Scene& s) {
    engine::GameObject& o = makeObject(s, "Ball", {0.0f, 1.0f, 0.0f});
    addSphere(o, 0.5f);
    body = &addBody(o);
  });
  // Calls on the body must be accepted even though no world will act on them.
  body->addForce({1.0f, 0.0f, 0.0f}, engine::ForceMode::Impulse);
  body->setKinematic(true);
  engine.step(0.02f);
  // Compared exactly: neither gravity nor the impulse may move the object at all.
  EXPECT_EQ(body->transform().position().y, 1.0f);
}

}  // namespace
