// The window's timing of what the game's effects ask of the picture: a hold that lasts its wall
// time, a shake that dies away and is never weakened by a lighter hit, the edge pulse, a tap's
// press that shows for a moment even when let go at once, and the reduced-motion switch.
#include "app/ScreenFeelTimer.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/Presentation.h"
#include "platform/sdl/SdlDevice.h"

namespace {

using app::ScreenFeelTimer;

float size(engine::Vec3 v) { return engine::length(v); }

// The largest swing over a short window starting at `from`.
float swingNear(const ScreenFeelTimer& timer, double from) {
  float most = 0.0f;
  for (int i = 0; i < 40; ++i) most = std::max(most, size(timer.feel(from + i * 0.001, false).shake));
  return most;
}

TEST(ScreenFeelTimer, HoldsThePictureForItsWallTimeAndShakesLessAndLessUntilStill) {
  ScreenFeelTimer timer;
  timer.take({.holdSeconds = 0.08f, .shake = 1.0f}, 10.0);
  EXPECT_TRUE(timer.holding(10.0));
  EXPECT_TRUE(timer.holding(10.079));
  EXPECT_FALSE(timer.holding(10.081));
  const float early = swingNear(timer, 10.0), late = swingNear(timer, 10.2);
  EXPECT_GT(early, 0.0f);
  EXPECT_LE(early, ScreenFeelTimer::kShakeMetres);
  EXPECT_LT(late, early / 2);
  EXPECT_EQ(size(timer.feel(10.0 + ScreenFeelTimer::kShakeSeconds, false).shake), 0.0f);
  // A light hit on top of a strong shake keeps the strong one's size.
  timer.take({.shake = 1.0f}, 20.0);
  timer.take({.shake = 0.1f}, 20.01);
  EXPECT_GT(swingNear(timer, 20.01), 0.5f * ScreenFeelTimer::kShakeMetres);
}

TEST(ScreenFeelTimer, PulsesTheEdgeBrieflyAndShowsATapsPressForAMomentOrWhileHeld) {
  ScreenFeelTimer timer;
  EXPECT_EQ(timer.feel(0.0, false).pulse, 0.0f);
  timer.take({.pulse = true}, 1.0);
  EXPECT_EQ(timer.feel(1.0, false).pulse, 1.0f);
  EXPECT_GT(timer.feel(1.1, false).pulse, 0.0f);
  EXPECT_EQ(timer.feel(1.0 + ScreenFeelTimer::kPulseSeconds, false).pulse, 0.0f);

  engine::Scene scene("Feel");
  const engine::GameObject& button = scene.createObject("Button");
  timer.pressed(&button, 2.0);
  EXPECT_EQ(timer.feel(2.05, false).pressedControl, &button);
  EXPECT_EQ(timer.feel(2.0 + ScreenFeelTimer::kPressSeconds, false).pressedControl, nullptr);
  EXPECT_EQ(timer.feel(5.0, true).pressedControl, &button);
}

TEST(ScreenFeel, ReducedMotionDropsTheHoldAndTheShakeButKeepsThePulse) {
  struct Case {
    bool reduced;
    float hold, shake;
  };
  for (const Case c : {Case{false, 0.08f, 0.6f}, Case{true, 0.0f, 0.0f}}) {
    platform::presentationSettings().reducedMotion = c.reduced;
    platform::ScreenFeel feel;
    feel.holdPicture(0.08f);
    feel.shake(0.6f);
    feel.pulse();
    const platform::ScreenFeel::Requests asked = feel.take();
    EXPECT_EQ(asked.holdSeconds, c.hold) << c.reduced;
    EXPECT_EQ(asked.shake, c.shake) << c.reduced;
    EXPECT_TRUE(asked.pulse);
    EXPECT_EQ(feel.take().holdSeconds, 0.0f) << "taken once";
  }
  platform::presentationSettings().reducedMotion = false;
}

TEST(ScreenFeel, AWindowsVibrationPulsesThePictureAsItHasNoMotor) {
  platform::screenFeel().take();
  platform::sdl::SdlDevice device;
  EXPECT_FALSE(platform::screenFeel().take().pulse);
  device.vibrate();
  EXPECT_TRUE(platform::screenFeel().take().pulse);
}

}  // namespace
