/*
 * Takes the frame time off timeLeft while the game is started, unpaused and not over, and splits
 * what is left into minutes and seconds. One sequence copies those two to the label about five
 * times a second, and another beeps once a second while the warning stands. Running out sets stop,
 * which halts the counting and ends the display loop.
 */
#include "stage/Countdown.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Debug.h"
#include "engine/Math.h"
#include "engine/Time.h"
#include "engine/ui/Widget.h"
#include "outcome/GameOverScript.h"
#include "state/GameConstants.h"
#include "state/LevelConstants.h"
#include "state/SoundManagerScript.h"

namespace {

constexpr float kNoLevelSeconds = 1000.0f;
constexpr float kWarningSeconds = 11.0f;
constexpr float kLastShownSecond = 59.0f;  // 59.6 left reads 0:59, never 0:60
constexpr float kDisplayPeriod = 0.2f;
constexpr float kRewardedSeconds = 30.0f;
constexpr engine::Color kWarningColor{1.0f, 111.0f / 255.0f, 0.0f, 1.0f};

// Levels past the table keep the last level's time rather than read past its end.
float levelSeconds(int levelNo) {
  if (levelNo < 1) return kNoLevelSeconds;
  const auto& table = LevelConstants::levelTime;
  // Levels count from 1 and the table from 0: with ten entries, level 1 reads index 0 and level 12
  // is held at index 9.
  const std::size_t index = std::min(static_cast<std::size_t>(levelNo - 1), table.size() - 1);
  return static_cast<float>(table[index]);
}

bool counting() {
  return !GameConstants::isGameOver && !GameConstants::isGamePause && GameConstants::isGameStarted;
}

// "M:SS": whole minutes, the seconds rounded half away from zero with at least two digits.
std::string clockText(float minutes, float seconds) {
  // Padding is decided on the rounded number: 9.4 becomes "09", while 9.5 becomes "10" and needs
  // no zero.
  const long wholeSeconds = std::lround(seconds);
  return std::to_string(std::lround(minutes)) + ":" + (wholeSeconds < 10 ? "0" : "") +
         std::to_string(wholeSeconds);
}

}  // namespace

void Countdown::start() { startTimer(levelSeconds(GameConstants::levelNo)); }

void Countdown::update() { countDown(); }

void Countdown::startTimer(float from) {
  timeLeft = from;
  // Cleared before the two calls below, because both countDown() and the display loop do nothing
  // while it is set.
  stop = false;
  countDown();
  startSequence(updateCoroutine());
}

// Replaces the remaining time instead of adding to it: with 4 seconds left the clock goes to 30,
// not 34.
void Countdown::GiveRewardedTime() { startTimer(kRewardedSeconds); }

void Countdown::countDown() {
  if (!counting() || stop) return;
  timeLeft -= engine::Time::deltaTime();
  // 125 seconds left gives 2 minutes and 5 seconds. Anything below zero floors to -1 minutes,
  // which is the sign used below that time has run out; exactly 0 still counts as running.
  minutes = std::floor(timeLeft / 60.0f);
  seconds = std::min(std::fmod(timeLeft, 60.0f), kLastShownSecond);
  if (minutes < 0.0f) {
    stop = true;
    minutes = 0.0f;
    seconds = 0.0f;
    GameConstants::timeup = true;
  }
  // timerWarning lets the beep sequence start once per warning instead of on each frame. At
  // exactly 11 seconds neither branch applies, so the colour stays as it was.
  if (minutes == 0.0f && seconds < kWarningSeconds && !timerWarning) {
    text->color = kWarningColor;
    timerWarning = true;
    startSequence(TimerWarningSound());
  } else if (seconds > kWarningSeconds) {
    // Also reached when the timer is restarted during a warning, for instance with 30 seconds;
    // clearing the flag ends the beeps and arms the next warning.
    text->color = engine::Color::white();
    timerWarning = false;
  }
}

// Every start adds a loop; loops running side by side write the same text.
engine::Sequence Countdown::updateCoroutine() {
  while (!stop) {
    text->text = clockText(minutes, seconds);
    co_await engine::wait(kDisplayPeriod);
  }
}

engine::Sequence Countdown::TimerWarningSound() {
  while (!GameConstants::isGameOver && !GameConstants::isGamePause && timerWarning) {
    soundManager_Script->PlayAudioClip("timerWarning");
    co_await engine::wait(1.0f);
  }
}

void Countdown::describe(engine::TypeBuilder<Countdown>& type) {
  using C = Countdown;
  type.field("gameOverScript", &C::gameOverScript)
      .field("soundManager_Script", &C::soundManager_Script)
      .field("timeLeft", &C::timeLeft)
      .field("stop", &C::stop)
      .field("minutes", &C::minutes)
      .readOnly()
      .field("seconds", &C::seconds)
      .readOnly()
      .field("text", &C::text)
      .field("timerWarning", &C::timerWarning)
      .readOnly()
      .operation("startTimer", &C::startTimer)
      .operation("GiveRewardedTime", &C::GiveRewardedTime);
}
