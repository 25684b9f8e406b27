#pragma once
// Ends a duel and leads out of it: books a win or a loss in the progress store, offers the revive
// when a rewarded video is ready, counts towards the rate-us prompt, and serves the buttons of the
// win, lose, revive and rate-us dialogs. Also the driving stage's extra time and one-time awards.

#include "engine/Behaviour.h"
#include "engine/Prefab.h"
#include "engine/Reflection.h"
#include "engine/Sequence.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class Countdown;
class GamePlay_Script;
class LoadingScript;
class SoundManagerScript;

class GameOverScript : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(GameOverScript)
 public:
  SoundManagerScript* soundManager_Script = nullptr;
  LoadingScript* loadingScript = nullptr;
  GamePlay_Script* gamePlay = nullptr;
  engine::GameObject* TimeUp1 = nullptr;
  engine::GameObject* rcc_UI = nullptr;
  engine::GameObject* gamePlay_UI = nullptr;
  engine::GameObject* gameOver_Dialog = nullptr;
  engine::GameObject* gameWin_Dialog = nullptr;
  engine::GameObject* StoryEndDialog = nullptr;  // shown by the stage's stunt contact; a duel has none
  engine::GameObject* revive_Dialog = nullptr;
  engine::GameObject* rateUs_Dialog = nullptr;
  engine::Prefab gameCompletePartcle;
  engine::Text* gameOverText = nullptr;
  engine::Text* missionReward_TextLose = nullptr;
  engine::Text* TotalMissionReward_TextLose = nullptr;
  engine::Text* missionReward_TextWin = nullptr;
  engine::Text* TotalMissionReward_TextWin = nullptr;
  engine::Prefab winPaticle;
  int currentXP = 0;
  int currentCash = 0;
  Countdown* timer = nullptr;  // the stage countdown; the duel rooms have none

  // Booking.
  void LevelComplete();
  void FailChecker();
  void LevelFailed();

  // Dialog buttons.
  void Revive_Yes();
  void Revive_No();
  void RateUs_Yes();
  void RateUs_No();
  void NextButton_OnClick();
  void RestartButton_OnClick();
  void MainMenuButton_OnClick();
  void ChangeTitle();

  // Driving stage.
  void GetMoreTime();
  void ReviveOK();
  void lvlCmplete(int CharacterID);

  engine::Sequence LvlCompleteDelay(float wait);
  engine::Sequence LvlFailedDelay(float wait);
  engine::Sequence RateUsDialogDelay();
  engine::Sequence NextDelay(float delayTime);
  engine::Sequence RestartDelay(float delayTime);
  engine::Sequence MainMenuDelay(float delayTime);

  static void describe(engine::TypeBuilder<GameOverScript>& type);

 private:
  bool lossBooked_ = false;  // a repeated failure (the stage's pendulum) pays the score once

  void bookExperience();
  int matchScore() const;
  void playControlsOffScreen();
  void countTowardsRateUs();
};
