// The lean world against Bullet's own: the same bodies, moved the same way, must come out the same
// to the bit, step after step, whatever the lean world left out or put off.

#include "platform/physics/LeanDynamicsWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <type_traits>
#include <vector>

#include "support/CaseName.h"

namespace {

constexpr btScalar kStep = 0.02f;
constexpr int kSteps = 150;

// As the backend's: Bullet reads a kinematic body's pose from here.
struct Pose final : btMotionState {
  btTransform pose = btTransform::getIdentity();
  void getWorldTransform(btTransform& out) const override { out = pose; }
  void setWorldTransform(const btTransform& in) override { pose = in; }
};

// A kinematic box that slides and turns, as an animated bone does.
btTransform animated(int body, int step) {
  const btScalar t = static_cast<btScalar>(step) * kStep + static_cast<btScalar>(body);
  btQuaternion turn(btVector3(0.3f, 1.0f, 0.2f).normalized(), 0.8f * std::sin(1.7f * t));
  return btTransform(
      turn, btVector3(static_cast<btScalar>(body) * 0.7f, 0.6f + 0.2f * std::sin(t), 0.3f * std::cos(t)));
}

struct Case {
  const char* name;
  bool fallingBox;          // a dynamic box from the start, landing on the kinematic ones
  bool fastBall;            // a dynamic ball with a continuous-collision threshold, thrown at them
  int releaseAt;            // the step after which kinematic box 0 falls with its motion, or -1
  bool sweptBoxes = false;  // the kinematic boxes carry a continuous-collision threshold, as bones do
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

template <class World>
class Arena {
 public:
  explicit Arena(const Case& c) {
    world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    add(std::make_unique<btBoxShape>(btVector3(10.0f, 0.5f, 10.0f)), 0.0f,
        btTransform(btQuaternion::getIdentity(), btVector3(0.0f, -0.5f, 0.0f)));
    for (int i = 0; i < kKinematic; ++i) {
      btRigidBody& box = add(std::make_unique<btBoxShape>(btVector3(0.3f, 0.1f, 0.2f)), 0.0f, animated(i, 0));
      box.setCollisionFlags(box.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      box.forceActivationState(DISABLE_DEACTIVATION);
      if (c.sweptBoxes) {
        box.setCcdMotionThreshold(0.01f);
        box.setCcdSweptSphereRadius(0.02f);
      }
      kinematic.push_back(&box);
    }
    if (c.fallingBox) {
      add(std::make_unique<btBoxShape>(btVector3(0.2f, 0.2f, 0.2f)), 2.0f,
          btTransform(btQuaternion(0.1f, 0.2f, 0.3f), btVector3(0.5f, 2.0f, 0.1f)));
    }
    if (c.fastBall) {
      btRigidBody& ball = add(std::make_unique<btSphereShape>(0.05f), 0.5f,
                              btTransform(btQuaternion::getIdentity(), btVector3(-3.0f, 0.7f, 0.0f)));
      ball.setLinearVelocity(btVector3(60.0f, 0.0f, 0.0f));
      ball.setCcdMotionThreshold(0.01f);
      ball.setCcdSweptSphereRadius(0.04f);
    }
  }
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;
  ~Arena() {
    for (auto& body : bodies) world.removeRigidBody(body.get());
  }

  void step(int n) {
    for (int i = 0; i < static_cast<int>(kinematic.size()); ++i) poseOf(*kinematic[i]).pose = animated(i, n);
    world.stepSimulation(kStep, 1, kStep);
  }

  // As the backend switches a bone to its ragdoll: out of the world and back, with its motion.
  void release(btRigidBody& body) {
    if constexpr (std::is_same_v<World, platform::LeanDynamicsWorld>) world.settleSpin(body);
    const btVector3 linear = body.getLinearVelocity();
    const btVector3 angular = body.getAngularVelocity();
    world.removeRigidBody(&body);
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    body.getCollisionShape()->calculateLocalInertia(1.0f, inertia);
    body.setMassProps(1.0f, inertia);
    body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    body.updateInertiaTensor();
    world.addRigidBody(&body);
    body.forceActivationState(ACTIVE_TAG);
    body.setLinearVelocity(linear);
    body.setAngularVelocity(angular);
    std::erase(kinematic, &body);
  }

  static Pose& poseOf(btRigidBody& body) { return *static_cast<Pose*>(body.getMotionState()); }

  static constexpr int kKinematic = 3;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  World world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<btRigidBody*> kinematic;

 private:
  btRigidBody& add(std::unique_ptr<btCollisionShape> shape, btScalar mass, const btTransform& at) {
    auto& pose = *poses_.emplace_back(std::make_unique<Pose>());
    pose.pose = at;
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    if (mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
    auto& body = *bodies.emplace_back(std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(mass, &pose, shape.get(), inertia)));
    shapes_.push_back(std::move(shape));
    world.addRigidBody(&body);
    return body;
  }

  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<Pose>> poses_;
};

::testing::AssertionResult same(const btVector3& a, const btVector3& b) {
  for (int i = 0; i < 3; ++i) {
    if (a[i] != b[i] && !(std::isnan(a[i]) && std::isnan(b[i]))) {
      return ::testing::AssertionFailure()
             << "(" << a.x() << ", " << a.y() << ", " << a.z() << ") against Bullet's (" << b.x() << ", "
             << b.y() << ", " << b.z() << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

class LeanDynamicsWorldTest : public ::testing::TestWithParam<Case> {};

TEST_P(LeanDynamicsWorldTest, EveryPoseAndMotionIsBullets) {
  const Case& c = GetParam();
  Arena<btDiscreteDynamicsWorld> plain(c);
  Arena<platform::LeanDynamicsWorld> lean(c);
  for (int n = 1; n <= kSteps; ++n) {
    plain.step(n);
    lean.step(n);
    for (std::size_t i = 0; i < plain.bodies.size(); ++i) {
      const btRigidBody& p = *plain.bodies[i];
      const btRigidBody& l = *lean.bodies[i];
      SCOPED_TRACE(::testing::Message() << "step " << n << ", body " << i);
      ASSERT_TRUE(same(l.getWorldTransform().getOrigin(), p.getWorldTransform().getOrigin()));
      for (int row = 0; row < 3; ++row) {
        ASSERT_TRUE(same(l.getWorldTransform().getBasis()[row], p.getWorldTransform().getBasis()[row]));
      }
      ASSERT_TRUE(same(l.getLinearVelocity(), p.getLinearVelocity()));
      // A kinematic body's spin may be put off until it is asked for; it is asked for on release.
      if (!p.isKinematicObject()) {
        ASSERT_TRUE(same(l.getAngularVelocity(), p.getAngularVelocity()));
      }
    }
    if (n == c.releaseAt) {
      plain.release(*plain.kinematic.front());
      lean.release(*lean.kinematic.front());
    }
  }
  EXPECT_EQ(lean.dispatcher.getNumManifolds(), plain.dispatcher.getNumManifolds());
}

INSTANTIATE_TEST_SUITE_P(Worlds, LeanDynamicsWorldTest,
                         ::testing::Values(Case{"OnlyKinematicThenOneFalls", false, false, 60},
                                           Case{"ABoxLandsOnMovingOnes", true, false, 90},
                                           Case{"AFastBallIsSweptAsBulletSweepsIt", false, true, -1},
                                           Case{"SweptBonesFallAndAreSweptOnlyThen", false, false, 60, true}),
                         test::caseName);

}  // namespace
