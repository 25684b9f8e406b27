#pragma once
// The stage timer: counts the level's time down while the game runs, shows it as minutes and
// seconds, warns in orange with a beep a second in the last eleven seconds, and raises the
// game-flow flag timeup when the time has run out.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"
#include "engine/Sequence.h"

namespace engine {
class Text;
}  // namespace engine

class GameOverScript;
class SoundManagerScript;

class Countdown : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(Countdown)
 public:
  GameOverScript* gameOverScript = nullptr;  // kept with the scene's wiring; nothing here calls it
  SoundManagerScript* soundManager_Script = nullptr;
  float timeLeft = 300.0f;  // may end slightly below 0
  bool stop = true;

 private:
  float minutes = 0.0f;
  float seconds = 0.0f;

 public:
  engine::Text* text = nullptr;

 private:
  bool timerWarning = false;

 public:
  void start() override;
  void update() override;

  void startTimer(float from);
  void GiveRewardedTime();

  engine::Sequence updateCoroutine();
  engine::Sequence TimerWarningSound();

  static void describe(engine::TypeBuilder<Countdown>& type);

 private:
  void countDown();
};
