// The stage car's sounds: the engine's note climbing with speed, the tyres squealing only in a
// hard turn at speed (and not stuttering at the edge of one), a crash as loud as the knock.
#include "presentation/CarSounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SilentMixer.h"
#include "engine/Vehicle.h"
#include "support/TestScene.h"
#include "support/TestServices.h"

namespace {

using presentation::CarSounds;

const engine::AudioClip kEngine{"engine", 1.0f}, kTyres{"tyres", 1.0f}, kCrash{"crash", 1.0f};

class CarSoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::loadScene(engine_, [&](engine::Scene& s) {
      engine::GameObject& object = s.createObject("Car");
      car_ = &object.addComponent<engine::Vehicle>();
      sounds_ = &object.addComponent<CarSounds>();
      sounds_->car = car_;
      const auto source = [&](const engine::AudioClip* clip) {
        auto& a = s.createObject("source", &object).addComponent<engine::AudioSource>();
        a.clip = clip;
        a.loop = true;
        return &a;
      };
      sounds_->motor = source(&kEngine);
      sounds_->motor->playOnAwake = true;
      sounds_->tyres = source(&kTyres);
      sounds_->impacts = source(nullptr);
      sounds_->crash = &kCrash;
    });
  }
  // One frame of the car at this speed and steering, after a knock of `impact` m/s.
  void drive(float speed, float steering, float impact = 0.0f) {
    car_->steering = steering;
    car_->stepped(speed, {}, impact);
    engine_.step(1.0f / 60.0f);
  }
  std::vector<engine::SilentMixer::Played> heard(const std::string& clip) const {
    std::vector<engine::SilentMixer::Played> found;
    for (const auto& played : mixer_.log()) {
      if (played.clip == clip) found.push_back(played);
    }
    return found;
  }

  test::TestServices services_;
  engine::SilentMixer& mixer_ = services_.mixer();
  engine::Engine engine_;
  engine::Vehicle* car_ = nullptr;
  CarSounds* sounds_ = nullptr;
};

TEST(CarSoundsCurves, TheEngineClimbsWithSpeedAndTheCrashWithTheKnock) {
  float last = 0.0f;
  for (float speed : {0.0f, 3.0f, 10.0f, 20.0f, 30.0f}) {
    EXPECT_GT(CarSounds::enginePitch(speed, 30.0f), last) << speed;
    last = CarSounds::enginePitch(speed, 30.0f);
  }
  EXPECT_FLOAT_EQ(CarSounds::enginePitch(-10.0f, 30.0f), CarSounds::enginePitch(10.0f, 30.0f))
      << "in reverse";
  EXPECT_FLOAT_EQ(CarSounds::enginePitch(60.0f, 30.0f), CarSounds::enginePitch(30.0f, 30.0f));
  EXPECT_LT(CarSounds::crashGain(2.0f), CarSounds::crashGain(10.0f));
  EXPECT_FLOAT_EQ(CarSounds::crashGain(100.0f), 1.0f);
  EXPECT_GT(CarSounds::crashGain(0.0f), 0.0f);
}

TEST_F(CarSoundsTest, TheEngineRunsFromTheStartAndTheTyresSquealOnlyInAHardFastTurn) {
  ASSERT_EQ(heard("engine").size(), 1u);
  EXPECT_TRUE(heard("engine").front().loop);
  drive(5.0f, 1.0f);   // a full turn, slowly
  drive(28.0f, 0.1f);  // fast, nearly straight
  EXPECT_TRUE(heard("tyres").empty());
  drive(28.0f, 0.8f);
  ASSERT_EQ(heard("tyres").size(), 1u);
  // Easing off a little keeps the squeal going; straightening up stops it.
  drive(28.0f, 0.33f);
  EXPECT_EQ(mixer_.playing().size(), 2u);
  drive(28.0f, 0.0f);
  EXPECT_EQ(mixer_.playing(), (std::vector<std::string>{"engine"}));
  EXPECT_EQ(heard("tyres").size(), 1u);
}

TEST_F(CarSoundsTest, AKnockCrashesAsLoudAsItWasHard) {
  drive(20.0f, 0.0f, 2.0f);  // a bump, under the car's damage threshold
  EXPECT_TRUE(heard("crash").empty());
  drive(20.0f, 0.0f, 4.0f);
  drive(10.0f, 0.0f, 12.0f);
  const auto crashes = heard("crash");
  ASSERT_EQ(crashes.size(), 2u);
  EXPECT_LT(crashes[0].volume, crashes[1].volume);
  car_->repair();
  drive(10.0f, 0.0f);
  EXPECT_EQ(heard("crash").size(), 2u) << "a repair is no crash";
}

}  // namespace
