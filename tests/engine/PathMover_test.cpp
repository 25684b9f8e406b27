// The path mover and the wheel spin on game time: round a closed path, held and let go.
#include "engine/PathMover.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ContinuousRotation.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "support/TestScene.h"

namespace {

using engine::Vec3;

// Steps of 1/8 s add up exactly, so distances along the path are exact too.
constexpr float kStep = 0.125f;

void expectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class PathMoverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::loadScene(engine, [this](engine::Scene& s) {
      car = &s.createObject("Car");
      mover = &car->addComponent<engine::PathMover>();
      // A 10 by 20 rectangle: 60 units round.
      mover->points = {{0, 0, 0}, {0, 0, 20}, {10, 0, 20}, {10, 0, 0}};
      mover->speed = 4.0f;
    });
  }
  void TearDown() override { engine::Time::setTimeScale(1.0f); }

  void run(float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kStep)); ++i) engine.step(kStep);
  }
  Vec3 at() const { return car->transform().position(); }
  // Where a heading turns +z: 0 along +z, 90 along +x.
  Vec3 heading() const { return car->transform().rotation() * Vec3::forward(); }

  engine::Engine engine;
  engine::GameObject* car = nullptr;
  engine::PathMover* mover = nullptr;
};

TEST_F(PathMoverTest, DrivesRoundTheClosedPathFacingTheWayItGoes) {
  struct Case {
    float after;  // seconds from the start of the run
    Vec3 at;
    Vec3 facing;
  };
  // A first frame places it on the first point, then 4 units a second: corners at 5, 7.5, 12.5 s.
  const Case cases[] = {
      {2.5f, {0, 0, 10}, {0, 0, 1}},  {6.0f, {4, 0, 20}, {1, 0, 0}}, {10.0f, {10, 0, 10}, {0, 0, -1}},
      {13.5f, {6, 0, 0}, {-1, 0, 0}}, {15.0f, {0, 0, 0}, {0, 0, 1}}, {17.5f, {0, 0, 10}, {0, 0, 1}},
  };
  engine.step(0.0f);  // the start step: on the first point, facing the first leg
  expectNear(at(), {0, 0, 0});
  expectNear(heading(), {0, 0, 1});
  float ran = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    run(c.after - ran);
    ran = c.after;
    expectNear(at(), c.at);
    expectNear(heading(), c.facing);
  }
}

TEST_F(PathMoverTest, APauseOfZeroHoldsUntilResumedAndATimedOneLetsGoByItself) {
  engine.step(0.0f);
  run(1.0f);
  expectNear(at(), {0, 0, 4});

  mover->pause(0.0f);
  run(30.0f);
  EXPECT_TRUE(mover->paused());
  expectNear(at(), {0, 0, 4});
  mover->resume();
  EXPECT_FALSE(mover->paused());
  run(1.0f);
  expectNear(at(), {0, 0, 8});

  mover->pause(2.0f);
  run(1.875f);
  EXPECT_TRUE(mover->paused());
  expectNear(at(), {0, 0, 8});
  run(0.125f);  // the step that ends the two seconds drives on at once
  EXPECT_FALSE(mover->paused());
  expectNear(at(), {0, 0, 8.5f});
  run(1.0f);
  expectNear(at(), {0, 0, 12.5f});
}

TEST_F(PathMoverTest, GameTimeDrivesIt) {
  engine.step(0.0f);
  engine::Time::setTimeScale(0.0f);
  run(5.0f);
  expectNear(at(), {0, 0, 0});
  engine::Time::setTimeScale(0.5f);
  run(2.0f);
  expectNear(at(), {0, 0, 4});
}

class ContinuousRotationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::loadScene(engine, [this](engine::Scene& s) {
      wheel = &s.createObject("Wheel");
      spin = &wheel->addComponent<engine::ContinuousRotation>();
      spin->axis = Vec3::right();
      spin->degreesPerSecond = 90.0f;
    });
    engine.step(0.0f);
  }
  void run(float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kStep)); ++i) engine.step(kStep);
  }
  // Where the wheel's own +z points after the spin.
  Vec3 spoke() const { return wheel->transform().localRotation() * Vec3::forward(); }

  engine::Engine engine;
  engine::GameObject* wheel = nullptr;
  engine::ContinuousRotation* spin = nullptr;
};

TEST_F(ContinuousRotationTest, SpinsAboutItsAxisWhileEnabledOnly) {
  run(1.0f);  // a quarter turn about +x takes +z to -y
  expectNear(spoke(), {0, -1, 0});

  spin->setEnabled(false);
  run(3.0f);
  expectNear(spoke(), {0, -1, 0});

  spin->setEnabled(true);
  run(1.0f);
  expectNear(spoke(), {0, 0, -1});
  const float turned = 4.0f * 360.0f;  // sixteen more seconds: four whole turns, still in shape
  run(turned / 90.0f);
  expectNear(spoke(), {0, 0, -1});
}

}  // namespace
