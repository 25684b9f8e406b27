// The player's car shows the damage the screen shows: as many dents as the percentage has
// reached, smoke from a fifth on, everything gone again after a repair; and the sparks of a hit
// leave the side of the car that met the blow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "duel/GamePlay_Script.h"
#include "engine/GameObject.h"
#include "engine/ShapeRenderer.h"
#include "engine/Vehicle.h"
#include "presentation/CarWear.h"
#include "presentation/CrashSparks.h"
#include "stage/CarDriver.h"
#include "stage/PlayerSeat.h"
#include "support/GameSessionTest.h"
#include "support/TestScene.h"

namespace {

using engine::Vec3;
using presentation::CarWear;
using presentation::CrashSparks;

std::size_t shown(const std::vector<engine::GameObject*>& dents) {
  return static_cast<std::size_t>(
      std::count_if(dents.begin(), dents.end(), [](const engine::GameObject* d) { return d->activeSelf(); }));
}

bool smokes(const engine::ShapeRenderer& smoke) {
  return smoke.gameObject().activeSelf() &&
         std::any_of(smoke.shapes.begin(), smoke.shapes.end(),
                     [](const engine::Shape& s) { return s.size.x > 0.0f; });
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
  const std::size_t dents = wear.dents.size();
  ASSERT_GE(dents, 8u);
  EXPECT_EQ(shown(wear.dents), 0u) << "a new car";
  EXPECT_FALSE(smokes(*wear.smoke));
  std::size_t before = 0;
  for (int damage : {5, 15, 19, 20, 45, 80, 100}) {
    wear.match->damage = damage;
    wear.update();
    const std::size_t now = shown(wear.dents);
    EXPECT_EQ(now, CarWear::dentsShown(damage, dents)) << damage;
    EXPECT_GE(now, before) << "a dent never goes away as the damage grows";
    before = now;
    EXPECT_EQ(smokes(*wear.smoke), damage >= CarWear::kSmokeFrom) << damage;
  }
  EXPECT_EQ(shown(wear.dents), dents);
  wear.match->damage = 0;
  wear.update();
  EXPECT_EQ(shown(wear.dents), 0u);
  EXPECT_FALSE(smokes(*wear.smoke));
}

// Driven into the police car pulled over on the verge, the car takes damage; that moment sparks
// fly from its nose and are gone again half a second later.
TEST_F(StageCarWear, AHitThrowsSparksFromTheSideThatMetIt) {
  CrashSparks& sparks = *test::all<CrashSparks>(scene()).front();
  engine::GameObject& spray = sparks.pieces->gameObject();
  EXPECT_FALSE(spray.activeSelf());
  test::all<PlayerSeat>(scene()).front()->GetIn();
  engine::Vehicle& car = *sparks.car;
  car.gameObject().transform().setPosition({10.0f, 0.63f, 262.0f});
  car.stopDead();
  CarDriver& driver = *test::all<CarDriver>(scene()).front();
  driver.GasDown();
  for (int frame = 0; frame < 600 && car.damagePercent() == 0.0f; ++frame) session_->frame();
  ASSERT_GT(car.damagePercent(), 0.0f) << "the car never met the police car";
  driver.GasUp();
  EXPECT_TRUE(spray.activeSelf());
  const Vec3 from = spray.transform().transformPoint(sparks.pieces->shapes.front().offset);
  const Vec3 local =
      car.gameObject().transform().rotation().inverse() * (from - car.gameObject().transform().position());
  EXPECT_GT(local.z, 1.0f) << "the nose met the blow";
  run(sparks.lifetime + 0.1f);
  EXPECT_FALSE(spray.activeSelf());
}

}  // namespace
