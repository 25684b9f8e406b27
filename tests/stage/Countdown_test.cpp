// The stage countdown on a small scene, frame by frame: where it starts, what it shows, the
// warning's colour and beeps, the run-out, a pause, and a restart with more time.
#include "stage/Countdown.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Widget.h"
#include "state/GameConstants.h"
#include "support/DuelTable.h"
#include "support/TestScene.h"
#include "support/TestServices.h"

namespace {

constexpr float kFrame = 0.05f;
constexpr engine::Color kOrange{1.0f, 111.0f / 255.0f, 0.0f, 1.0f};
constexpr engine::Color kWhite = engine::Color::white();

class CountdownTest : public ::testing::Test {
 protected:
  // The countdown starts with its object: each test says with what level number.
  void load(int levelNo) {
    GameConstants::ResetToLaunchValues();
    GameConstants::isGameStarted = true;
    GameConstants::levelNo = levelNo;
    test::loadScene(engine_, [this](engine::Scene& s) {
      test::DuelTable table(s);
      table.match->gameObject().setActive(false);  // its wake would draw a level number of its own
      engine::GameObject& fighter = s.createObject("Player");
      fighter.setActive(false);
      table.match->Plyrscript = &table.addCharacter(fighter);
      table.finish();
      engine::GameObject& object = s.createObject("Countdown");
      countdown_ = &object.addComponent<Countdown>();
      countdown_->gameOverScript = table.gameOver;
      countdown_->soundManager_Script = table.sounds;
      countdown_->text = &s.createObject("CountdownText").addComponent<engine::Text>();
    });
    step();
  }
  void TearDown() override { GameConstants::ResetToLaunchValues(); }

  void step() { engine_.step(kFrame); }
  void runFor(float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) step();
  }
  const std::string& text() const { return countdown_->text->text; }
  engine::Color colour() const { return countdown_->text->color; }
  int beeps() const { return services_.trace().count("sound: timerWarning"); }

  test::TestServices services_;
  engine::Engine engine_;
  Countdown* countdown_ = nullptr;
};

// The level's time, a level past the table keeping the last level's, no level 1000 seconds.
TEST_F(CountdownTest, StartsFromTheLevelsTime) {
  struct Case {
    int levelNo;
    float seconds;
    const char* shown;
  };
  const Case cases[] = {{1, 45, "0:45"},  {4, 45, "0:45"},   {5, 30, "0:30"},    {10, 30, "0:30"},
                        {11, 30, "0:30"}, {250, 30, "0:30"}, {0, 1000, "16:40"}, {-3, 1000, "16:40"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelNo);
    load(c.levelNo);
    // The start's own step and the first frame each took a frame off.
    EXPECT_FLOAT_EQ(countdown_->timeLeft, c.seconds - 2 * kFrame);
    EXPECT_FALSE(countdown_->stop);
    EXPECT_EQ(text(), c.shown);
    EXPECT_EQ(colour(), kWhite);
  }
}

// Minutes whole, seconds rounded half away from zero and never 60.
TEST_F(CountdownTest, ShowsMinutesAndRoundedSecondsCappedAtFiftyNine) {
  struct Case {
    float from;  // the first counted frame takes kFrame off
    const char* shown;
  };
  const Case cases[] = {{59.65f, "0:59"}, {60.0f, "0:59"}, {60.1f, "1:00"}, {65.35f, "1:05"},
                        {65.6f, "1:06"},  {9.6f, "0:10"},  {9.5f, "0:09"},  {600.05f, "10:00"}};
  load(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    countdown_->startTimer(c.from);
    EXPECT_EQ(text(), c.shown);
  }
}

// Orange and a beep a second from the first frame under 11 seconds; 11 itself changes nothing.
TEST_F(CountdownTest, WarnsInOrangeWithABeepEverySecondBelowElevenSeconds) {
  load(1);
  countdown_->startTimer(11.1f);  // 11.05 left
  EXPECT_EQ(colour(), kWhite);
  step();  // 11.0: neither above nor below
  EXPECT_EQ(colour(), kWhite);
  EXPECT_EQ(beeps(), 0);
  step();  // 10.95
  EXPECT_EQ(colour(), kOrange);
  EXPECT_EQ(beeps(), 1);
  runFor(0.95f);
  EXPECT_EQ(beeps(), 1);
  step();
  EXPECT_EQ(beeps(), 2);
  runFor(3.0f);
  EXPECT_EQ(beeps(), 5);
  EXPECT_EQ(colour(), kOrange);
}

// A minute or more left with under 11 seconds in the minute leaves the colour alone.
TEST_F(CountdownTest, UnderElevenSecondsInALaterMinuteIsNoWarning) {
  load(1);
  countdown_->startTimer(70.05f);  // 1:10
  runFor(1.0f);
  EXPECT_EQ(colour(), kWhite);
  EXPECT_EQ(beeps(), 0);
}

TEST_F(CountdownTest, RunningOutRaisesTimeupStopsAndKeepsTheLastTextAndTheBeeps) {
  load(1);
  countdown_->startTimer(1.0f);
  runFor(1.0f);
  EXPECT_TRUE(GameConstants::timeup);
  EXPECT_TRUE(countdown_->stop);
  EXPECT_LT(countdown_->timeLeft, 0.0f);
  const std::string last = text();
  EXPECT_EQ(last, "0:00");  // written at 0.15 s left, the last write before the run-out
  const int beepsAtRunOut = beeps();
  runFor(3.0f);
  EXPECT_EQ(text(), last);
  EXPECT_EQ(colour(), kOrange);
  EXPECT_EQ(beeps(), beepsAtRunOut + 3);
  GameConstants::isGameOver = true;
  runFor(3.0f);
  EXPECT_EQ(beeps(), beepsAtRunOut + 3);
}

// The pause ends the beeps; after it the colour stays and the beeps do not come back by themselves.
TEST_F(CountdownTest, APauseEndsTheWarningForGood) {
  load(1);
  countdown_->startTimer(8.0f);
  EXPECT_EQ(beeps(), 1);
  GameConstants::isGamePause = true;
  runFor(2.0f);
  EXPECT_EQ(beeps(), 1);
  const float held = countdown_->timeLeft;
  GameConstants::isGamePause = false;
  runFor(3.0f);
  EXPECT_EQ(beeps(), 1);
  EXPECT_EQ(colour(), kOrange);
  EXPECT_NEAR(countdown_->timeLeft, held - 3.0f, 1e-4f);
}

// More time after a run-out: 0:59 from the first counted frame, white, and the warning re-armed.
TEST_F(CountdownTest, ARestartWithMoreTimeRearmsTheWarning) {
  load(1);
  countdown_->startTimer(0.5f);
  runFor(1.0f);
  ASSERT_TRUE(countdown_->stop);
  countdown_->startTimer(60.0f);
  EXPECT_FALSE(countdown_->stop);
  EXPECT_EQ(text(), "0:59");
  EXPECT_EQ(colour(), kWhite);
  const int before = beeps();
  runFor(49.1f);
  EXPECT_EQ(colour(), kOrange);
  EXPECT_EQ(beeps(), before + 1);
}

TEST_F(CountdownTest, RewardedTimeIsThirtySeconds) {
  load(1);
  countdown_->GiveRewardedTime();
  EXPECT_FLOAT_EQ(countdown_->timeLeft, 30.0f - kFrame);
  EXPECT_EQ(text(), "0:30");
}

}  // namespace
