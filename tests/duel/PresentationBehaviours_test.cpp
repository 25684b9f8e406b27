// The small behaviours that act by themselves once placed: RagDoll, poses, ActiveRagdollController
// and RectRotationScript.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "TestAnimator.h"
#include "duel/ActiveRagdollController.h"
#include "duel/RagDoll.h"
#include "duel/RectRotationScript.h"
#include "duel/poses.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "support/TestScene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class PresentationTest : public ::testing::Test {
 protected:
  engine::Engine engine_;
};

TEST_F(PresentationTest, RagDollStopsTheControllerOnceItsDrawnTimeHasPassed) {
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    engine::Random::seed(seed);
    // The prediction holds only if RagDoll's draw is the first one after the seed and uses the
    // same bounds; seeding again on the next line rewinds the generator. A draw made earlier,
    // during loading or the start step, would shift the value.
    const float drawn = engine::Random::range(1.0f, 4.0f);  // the draw its start step will make
    engine::Random::seed(seed);
    engine::Animator* animator = nullptr;
    test::loadScene(engine_, [&](engine::Scene& s) {
      engine::GameObject& object = s.createObject("Character");
      animator = &test::addTestAnimator(object);
      object.addComponent<RagDoll>();
    });

    float counted = 0.0f;  // summed as the behaviour sums it
    int framesOn = 0;
    int framesOff = 0;
    // 300 frames are about 5 s, past the 4 s upper bound of the draw, so each seed reaches the
    // switched-off side; the 1 s lower bound leaves about 60 frames on before that.
    for (int frame = 0; frame < 300; ++frame) {
      engine_.step(kFrame);
      counted += kFrame;
      // The limit is inclusive. With a draw of 1.005 the animator is still on after 60 frames (1.0
      // s) and off after 61 (about 1.017 s). Adding the same float in the same order gives both
      // sums the same rounding, so the comparison can be exact.
      EXPECT_EQ(animator->enabled(), counted <= drawn) << "after " << counted << " s of " << drawn;
      ++(animator->enabled() ? framesOn : framesOff);
    }
    EXPECT_GT(framesOn, 0);
    EXPECT_GT(framesOff, 0);
  }
}

TEST_F(PresentationTest, PosesKeepsOneToTwelveAndDrawsOneToElevenOtherwise) {
  const std::vector<int> kept = {1, 5, 12};
  const std::vector<int> replaced = {0, -4, 13, 100};
  // Four replaced values times 100 copies give 400 draws, and the test sets no seed. If the draws
  // are even, the chance that one given pose out of 11 never comes up is (10/11)^400, about 3e-17.
  constexpr int kCopies = 100;  // enough draws to see every pose from 1 to 11
  std::vector<poses*> keptPoses;
  std::vector<poses*> drawnPoses;
  test::loadScene(engine_, [&](engine::Scene& s) {
    auto add = [&s](int pose) {
      engine::GameObject& object = s.createObject("Character");
      test::addTestAnimator(object);
      auto& behaviour = object.addComponent<poses>();
      // Set before the first step, because the start step decides whether the value is kept or
      // redrawn.
      behaviour.pose = pose;
      return &behaviour;
    };
    for (int pose : kept) keptPoses.push_back(add(pose));
    for (int pose : replaced) {
      for (int i = 0; i < kCopies; ++i) drawnPoses.push_back(add(pose));
    }
  });
  engine_.step(kFrame);

  auto animatorPose = [](const poses* p) {
    return p->gameObject().getComponent<engine::Animator>()->getInteger("pose");
  };
  for (std::size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(keptPoses[i]->pose, kept[i]);
    EXPECT_EQ(animatorPose(keptPoses[i]), kept[i]);
  }
  std::set<int> drawn;
  for (const poses* p : drawnPoses) {
    EXPECT_EQ(animatorPose(p), p->pose);
    drawn.insert(p->pose);
  }
  // Set equality checks both directions: no pose from 1 to 11 is missing, and 12 is not drawn
  // although it is kept when set by hand.
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(PresentationTest, ActiveRagdollControllerAttacksOnlyWhenAWentDown) {
  engine::Animator* animator = nullptr;
  test::loadScene(engine_, [&](engine::Scene& s) {
    animator = &test::addTestAnimator(s.createObject("Fighter"));
    s.createObject("Controls").addComponent<ActiveRagdollController>().animator = animator;
  });
  engine_.step(kFrame);
  // Another button goes first, so a controller that reacts to just any press fails here.
  engine::Input::queueButton("B");
  engine_.step(kFrame);
  EXPECT_FALSE(animator->getBool("attack"));

  engine::Input::queueButton("A");
  EXPECT_FALSE(animator->getBool("attack"));  // queued, not down until the next frame
  engine_.step(kFrame);
  EXPECT_TRUE(animator->getBool("attack"));
  engine_.step(kFrame);
  EXPECT_TRUE(animator->getBool("attack"));  // nothing lowers it
}

struct Spin {
  // In degrees per physics step, so the expected angle is speed times steps: 2 * 50 = 100, -3 * 25
  // = -75.
  float rotationSpeed;
  int physicsSteps;
  float expectedDegrees;
};

TEST_F(PresentationTest, RectRotationScriptTurnsPerPhysicsStepAboutZ) {
  const std::vector<Spin> spins = {{2.0f, 50, 100.0f}, {-3.0f, 25, -75.0f}, {0.0f, 50, 0.0f}};
  for (const Spin& spin : spins) {
    SCOPED_TRACE(spin.rotationSpeed);
    engine::Transform* rect = nullptr;
    test::loadScene(engine_, [&](engine::Scene& s) {
      engine::GameObject& object = s.createObject("Spinner");
      object.addComponent<RectRotationScript>().rotationSpeed = spin.rotationSpeed;
      rect = &object.transform();
    });
    for (int i = 0; i < spin.physicsSteps; ++i) engine_.step(engine::Time::kFixedDeltaTime);

    // Comparing a turned unit vector avoids reading an angle back, which may wrap. Turning (1, 0,
    // 0) by 100 degrees about z gives x = cos 100 = -0.174 and y = sin 100 = 0.985.
    const engine::Vec3 turned = rect->localRotation() * engine::Vec3::right();
    const float radians = spin.expectedDegrees * engine::kDegToRad;
    EXPECT_NEAR(turned.x, std::cos(radians), 1e-4f);
    EXPECT_NEAR(turned.y, std::sin(radians), 1e-4f);
    EXPECT_NEAR((rect->localRotation() * engine::Vec3::forward()).z, 1.0f, 1e-4f);  // z axis stays put
  }
}

TEST_F(PresentationTest, RectRotationSpeedDoesNotDependOnTheFrameRate) {
  engine::Transform* rect = nullptr;
  test::loadScene(engine_, [&](engine::Scene& s) {
    engine::GameObject& object = s.createObject("Spinner");
    object.addComponent<RectRotationScript>().rotationSpeed = 2.0f;
    rect = &object.transform();
  });
  // 25 frames hold 50 physics steps; at 2 degrees each that is 100 degrees, the same as with one
  // step a frame in the first Spin row. A script turning once per frame would reach only 50.
  for (int i = 0; i < 25; ++i) engine_.step(0.04f);  // one second, two physics steps a frame
  const engine::Vec3 turned = rect->localRotation() * engine::Vec3::right();
  EXPECT_NEAR(std::atan2(turned.y, turned.x) * engine::kRadToDeg, 100.0f, 1e-2f);
}

}  // namespace
