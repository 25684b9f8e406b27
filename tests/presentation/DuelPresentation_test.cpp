// The duel's presentation components on their own: a health bar's drain and its trailing damage
// segment, and a number that counts to each new value the game writes.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "presentation/CountingText.h"
#include "presentation/HealthBarTrail.h"
#include "scenes/kit/WidgetKit.h"
#include "support/TestScene.h"
#include "support/TestServices.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class DuelPresentationTest : public ::testing::Test {
 protected:
  void build(const std::function<void(engine::Scene&, engine::GameObject&)>& parts) {
    test::loadScene(
        engine, [parts](engine::Scene& scene) { parts(scene, scenes::createCanvas(scene, "Canvas", 0)); });
    engine.step(kFrame);
  }
  void run(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) engine.step(kFrame);
  }
  // The share of the bar a segment covers, 0 when it draws nothing.
  static float cover(const engine::Image& segment) {
    return segment.enabled() ? segment.width / 420.0f : 0.0f;
  }

  test::TestServices services;
  engine::Engine engine;
  engine::Slider* bar = nullptr;
  presentation::HealthBarTrail* trail = nullptr;
  engine::Text* source = nullptr;
  engine::Text* reward = nullptr;
  presentation::CountingText* counter = nullptr;
};

TEST_F(DuelPresentationTest, AHitDrainsTheBarQuicklyAndItsDamageTrailsPaleUntilItFollows) {
  build([this](engine::Scene& scene, engine::GameObject& canvas) {
    bar = &scenes::createBar(scene, canvas, "Health", {0, 0, 420, 48}, {1, 0, 0, 1}, 100);
    trail = &bar->gameObject().addComponent<presentation::HealthBarTrail>();
    trail->bar = bar;
    trail->trail = &scenes::createImage(scene, bar->gameObject(), "Trail", {0, 0, 0, 48}, {1, 1, 1, 1});
    trail->easing = &scenes::createImage(scene, bar->gameObject(), "Easing", {0, 0, 0, 48}, {1, 0, 0, 1});
  });
  EXPECT_EQ(cover(*trail->trail), 0.0f);
  EXPECT_EQ(cover(*trail->easing), 0.0f);

  bar->setValue(60);
  engine.step(kFrame);
  EXPECT_GT(cover(*trail->easing), 0.3f) << "the fill slides down rather than jumping";
  EXPECT_LT(cover(*trail->easing), 0.4f);
  EXPECT_FLOAT_EQ(cover(*trail->trail), 0.4f);
  // The segments start where the bar's own fill now ends.
  EXPECT_NEAR(trail->trail->transform().localPosition().x, -210.0f + 420.0f * 0.6f + 0.4f * 210.0f, 0.01f);

  run(0.35f);
  EXPECT_EQ(cover(*trail->easing), 0.0f) << "the drain is over";
  EXPECT_FLOAT_EQ(cover(*trail->trail), 0.4f) << "the damage still shows";
  run(0.3f);
  EXPECT_LT(cover(*trail->trail), 0.4f) << "then it follows";
  run(1.0f);
  EXPECT_EQ(cover(*trail->trail), 0.0f);

  // Health bought back shows at once.
  bar->setValue(90);
  engine.step(kFrame);
  EXPECT_EQ(cover(*trail->trail), 0.0f);
  EXPECT_EQ(cover(*trail->easing), 0.0f);
}

TEST_F(DuelPresentationTest, ANumberCountsToEachNewValueAndABookedRewardCountsIntoItsTotal) {
  build([this](engine::Scene& scene, engine::GameObject& canvas) {
    source = &scenes::createText(scene, canvas, "Cash", {0, 0, 200, 70}, "300", 52);
    reward = &scenes::createText(scene, canvas, "Reward", {0, 0, 200, 70}, "0", 52);
    counter = &canvas.addComponent<presentation::CountingText>();
    counter->source = source;
    counter->shown = &scenes::createText(scene, canvas, "Shown", {0, 0, 200, 70}, "", 52);
  });
  EXPECT_EQ(counter->shown->text, "300") << "the first value shows as it is";

  source->text = "500";
  run(0.2f);
  const int halfway = std::stoi(counter->shown->text);
  EXPECT_GT(halfway, 300);
  EXPECT_LT(halfway, 500);
  run(1.0f);
  EXPECT_EQ(counter->shown->text, "500");
  source->text = "400";  // a purchase counts down
  run(1.0f);
  EXPECT_EQ(counter->shown->text, "400");
  source->text = "PAID";
  engine.step(kFrame);
  EXPECT_EQ(counter->shown->text, "PAID") << "a text that is no number shows as it is";

  // A dialog's total is first seen already booked: its reward counts in from below.
  auto& total = counter->gameObject().addComponent<presentation::CountingText>();
  reward->text = "425";
  source->text = "725";
  total.source = source;
  total.countedIn = reward;
  total.shown = counter->shown;
  counter->setEnabled(false);
  engine.step(kFrame);
  const int start = std::stoi(total.shown->text);
  EXPECT_GE(start, 300);
  EXPECT_LT(start, 400);
  run(1.0f);
  EXPECT_EQ(total.shown->text, "725");
}

}  // namespace
