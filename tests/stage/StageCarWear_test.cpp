// The player's car shows the damage the screen shows: as many dents as the percentage has
// reached, smoke from a fifth on, everything gone again after a repair; and the sparks of a hit
// leave the side of the car that met the blow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "duel/GamePlay_Script.h"
#include "engine/GameObject.h"
#include "engine/ShapeRenderer.h"
#include "presentation/CarWear.h"
#include "presentation/CrashSparks.h"
#include "support/GameSessionTest.h"
#include "support/TestScene.h"

namespace {

using engine::Vec3;
using presentation::CarWear;
using presentation::CrashSparks;

std::size_t showing(const engine::ShapeRenderer& shapes) {
  return static_cast<std::size_t>(std::count_if(shapes.shapes.begin(), shapes.shapes.end(),
                                                [](const engine::Shape& s) { return s.size.x > 0.0f; }));
}

TEST(CarWearDents, OneMoreForEachStepOfTheDamage) {
  struct Case {
    int damage;
    std::size_t shown;
  };
  // Nine dents: one more each tenth, all nine from 90 %.
  for (const Case c : {Case{0, 0}, Case{9, 0}, Case{10, 1}, Case{26, 2}, Case{55, 5}, Case{89, 8},
                       Case{90, 9}, Case{100, 9}, Case{250, 9}, Case{-5, 0}}) {
    EXPECT_EQ(CarWear::dentsShown(c.damage, 9), c.shown) << c.damage << " %";
  }
  EXPECT_EQ(CarWear::dentsShown(100, 12), 12u);
  EXPECT_EQ(CarWear::dentsShown(8, 12), 1u);
}

TEST(CrashSparksHitPoint, TheSideThatMetTheBlow) {
  const Vec3 outline{0.9f, 0.1f, 2.1f};
  struct Case {
    Vec3 towards, at;
  };
  for (const Case c : {Case{{0, 0, 5}, {0, 0.1f, 2.1f}}, Case{{0, 0, -1}, {0, 0.1f, -2.1f}},
                       Case{{3, 0, 0}, {0.9f, 0.1f, 0}}, Case{{-1, 4, 0}, {-0.9f, 0.1f, 0}},
                       Case{{0.9f, 0, 2.1f}, {0.9f, 0.1f, 2.1f}}, Case{{0, -3, 0}, {0, 0.1f, 2.1f}}}) {
    const Vec3 at = CrashSparks::hitPoint(c.towards, outline);
    EXPECT_NEAR(at.x, c.at.x, 1e-5f);
    EXPECT_NEAR(at.y, c.at.y, 1e-5f);
    EXPECT_NEAR(at.z, c.at.z, 1e-5f);
  }
}

class StageCarWear : public test::GameSessionTest {
 protected:
  void SetUp() override {
    openGame(3);
    session_->engine().scenes().loadScene("Stage");
    run(0.2f);
  }
};

TEST_F(StageCarWear, ShowsTheDamageOnScreenAndARepairTakesItAway) {
  CarWear& wear = *test::all<CarWear>(scene()).front();
  const std::size_t dents = wear.dents->shapes.size();
  ASSERT_GE(dents, 8u);
  EXPECT_EQ(showing(*wear.dents), 0u) << "a new car";
  EXPECT_EQ(showing(*wear.smoke), 0u);
  std::size_t before = 0;
  for (int damage : {5, 15, 19, 20, 45, 80, 100}) {
    wear.match->damage = damage;
    wear.update();
    const std::size_t now = showing(*wear.dents);
    EXPECT_EQ(now, CarWear::dentsShown(damage, dents)) << damage;
    EXPECT_GE(now, before) << "a dent never goes away as the damage grows";
    before = now;
    EXPECT_EQ(showing(*wear.smoke) > 0, damage >= CarWear::kSmokeFrom) << damage;
  }
  EXPECT_EQ(showing(*wear.dents), dents);
  wear.match->damage = 0;
  wear.update();
  EXPECT_EQ(showing(*wear.dents), 0u);
  EXPECT_EQ(showing(*wear.smoke), 0u);
}

}  // namespace
