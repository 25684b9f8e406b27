// The police lights at 60 frames a second: red and blue taking turns, what another Number does
// to them, and the switch.
#include "stage/Lights.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "scenes/registry/GameTypes.h"
#include "support/TestScene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class LightsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerGameTypes();
    test::loadScene(engine_, [this](engine::Scene& s) {
      engine::GameObject& car = s.createObject("PoliceCar");
      lights_ = &car.addComponent<Lights>();
      lights_->RedLight = &s.createObject("RedLight", &car).addComponent<engine::Light>();
      lights_->BlueLight = &s.createObject("BlueLight", &car).addComponent<engine::Light>();
    });
  }

  // 'R' or 'B' for the lit colour of each of the next `frames` frames, '-' for neither, '*' both.
  std::string flashes(int frames, int setNumberAtFrame = -1, int number = 0) {
    std::string seen;
    for (int i = 0; i < frames; ++i) {
      if (i == setNumberAtFrame) lights_->Number = number;
      engine_.step(kFrame);
      const bool red = lights_->RedLight->intensity == 50.0f;
      const bool blue = lights_->BlueLight->intensity == 50.0f;
      seen += red && blue ? '*' : red ? 'R' : blue ? 'B' : '-';
    }
    return seen;
  }

  engine::Engine engine_;
  Lights* lights_ = nullptr;
};

TEST_F(LightsTest, RedAndBlueTakeTurnsAboutEveryFifthOfASecond) {
  lights_->Number = 7;  // the start sets it to 1 whatever the scene held
  const std::string seen = flashes(96);
  EXPECT_EQ(seen.front(), 'R');
  EXPECT_EQ(seen.find_first_of("-*"), std::string::npos) << seen;
  // Runs of one colour, each 0.2 s long give or take the frame the last sequence finishes in.
  std::vector<int> runs;
  for (std::size_t i = 0; i < seen.size();) {
    const std::size_t end = seen.find_first_not_of(seen[i], i);
    runs.push_back(static_cast<int>((end == std::string::npos ? seen.size() : end) - i));
    i = end == std::string::npos ? seen.size() : end;
  }
  ASSERT_GE(runs.size(), 7u) << seen;
  for (std::size_t i = 0; i + 1 < runs.size(); ++i) {
    EXPECT_GE(runs[i], 12) << seen;
    EXPECT_LE(runs[i], 14) << seen;
  }
}

// Another Number never takes hold: the sequences still waiting, one started every frame, run
// ahead of the next flashing step and set it back to 1 or 2, so the lights flash on exactly as
// they would have.
TEST_F(LightsTest, AnyOtherNumberIsSetBackBeforeTheNextFlashingStep) {
  const std::string undisturbed = flashes(150);
  for (const int number : {3, 0, -1}) {
    for (const int at : {30, 37, 44}) {  // within a colour and next to a change
      SCOPED_TRACE(std::to_string(number) + " at frame " + std::to_string(at));
      SetUp();
      EXPECT_EQ(flashes(150, at, number), undisturbed);
      EXPECT_TRUE(lights_->Number == 1 || lights_->Number == 2);
    }
  }
}

TEST_F(LightsTest, LightOffSwitchesBothLightObjectsAndTwiceBringsThemBack) {
  flashes(1);
  engine::GameObject& red = lights_->RedLight->gameObject();
  engine::GameObject& blue = lights_->BlueLight->gameObject();
  lights_->LightOff();
  EXPECT_FALSE(red.activeSelf());
  EXPECT_FALSE(blue.activeSelf());
  flashes(30);  // the flashing runs on underneath
  lights_->LightOff();
  EXPECT_TRUE(red.activeSelf());
  EXPECT_TRUE(blue.activeSelf());
}

}  // namespace
