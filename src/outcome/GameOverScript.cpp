#include "outcome/GameOverScript.h"

#include "ads/AdvertManager.h"
#include "duel/GamePlay_Script.h"
#include "duel/PlayerScript.h"
#include "engine/ClipPlayer.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"
#include "menus/LoadingScript.h"
#include "platform/PrefsStore.h"
#include "stage/Countdown.h"
#include "state/GameConstants.h"
#include "state/LevelConstants.h"
#include "state/PrefsKeys.h"
#include "state/SoundManagerScript.h"

namespace {

platform::PrefsStore& store() { return platform::PrefsStore::active(); }

// Adds to a stored number and returns the new value; every booking is such a read-modify-write.
int addToStored(std::string_view key, int amount) {
  const int value = store().getInt(key) + amount;
  store().setInt(key, value);
  return value;
}

// The type of the amount picks the overload. The opponent's growth values are floats and must stay
// so, or the same keys would be read and written as integers.
void addToStored(std::string_view key, float amount) {
  store().setFloat(key, store().getFloat(key) + amount);
}

constexpr int kRateUsDue = 2;
constexpr float kOpponentHealthGrowth = 30.0f;
constexpr float kOpponentHandPowerGrowth = 20.0f;

}  // namespace

void GameOverScript::LevelComplete() {
  GameConstants::isGameOver = true;
  GameConstants::isGameStarted = false;
  GameConstants::levelComplete = true;
  // The sequence begins with a wait, so the booking below is done before the win dialog shows its
  // figures.
  startSequence(LvlCompleteDelay(3.0f));

  bookExperience();
  addToStored(keys::opponentHealth, kOpponentHealthGrowth);
  addToStored(keys::opponentHandPower, kOpponentHandPowerGrowth);

  // The draw indexes levelReward directly, so it has to stay below the array's size.
  const int draw = engine::Random::range(0, static_cast<int>(LevelConstants::levelReward.size()));
  currentCash = LevelConstants::levelReward[draw] + matchScore();
  missionReward_TextWin->text = engine::toText(currentCash);
  // addToStored returns the new balance, so the total shown already includes this reward.
  TotalMissionReward_TextWin->text = engine::toText(addToStored(keys::cash, currentCash));

  countTowardsRateUs();

  GameConstants::levelNo += 1;
  // The unlocked level only moves up. Winning level 3 with 7 unlocked makes levelNo 4 and leaves 7
  // stored; winning level 7 stores 8.
  if (store().getInt(keys::unlocklevel) < GameConstants::levelNo)
    store().setInt(keys::unlocklevel, GameConstants::levelNo);
}

void GameOverScript::FailChecker() {
  // A revive needs both a loaded video and a running game. The flag is cleared on offering it, so
  // another call while the dialog is open goes to LevelFailed.
  if (gamePlay->rewardedVideoLoaded && GameConstants::isGameStarted) {
    revive_Dialog->setActive(true);
    GameConstants::isGameStarted = false;
    playControlsOffScreen();
  } else {
    LevelFailed();
  }
}

void GameOverScript::LevelFailed() {
  GameConstants::isGameOver = true;
  GameConstants::levelFailed = true;
  GameConstants::isGameStarted = false;
  // RestartButton_OnClick steps levelNo back when this is set, so a loss has to clear it to replay
  // the same level.
  GameConstants::levelComplete = false;

  bookExperience();
  // The stage's pendulum fails the level on every hit; only the first failure pays the score.
  if (!lossBooked_) {
    lossBooked_ = true;
    // A loss pays the match score alone, without the drawn reward a win adds.
    currentCash = matchScore();
    missionReward_TextLose->text = engine::toText(currentCash);
    TotalMissionReward_TextLose->text = engine::toText(addToStored(keys::cash, currentCash));
  }

  startSequence(LvlFailedDelay(3.0f));
}

engine::Sequence GameOverScript::LvlCompleteDelay(float wait) {
  co_await engine::wait(0.5f);
  playControlsOffScreen();
  co_await engine::wait(wait);
  engine::Scene& scene = gameObject().scene();
  // The win effect is removed after five seconds; the second effect is given no such limit here.
  scene.destroy(scene.instantiate(winPaticle), 5.0f);
  scene.instantiate(gameCompletePartcle);
  co_await engine::wait(1.0f);
  gamePlay_UI->setActive(false);
  // With the 3 seconds LevelComplete passes in, the dialog comes 4.5 seconds after the win: 0.5, 3
  // and 1.
  gameWin_Dialog->setActive(true);
  soundManager_Script->PlayAudioClip("levelComplete");
  AdvertManager::Show_interstitial(AdvertManager::interstitial_GO);
}

engine::Sequence GameOverScript::LvlFailedDelay(float wait) {
  co_await engine::wait(0.5f);
  playControlsOffScreen();
  // Together with the half second above, the lose dialog comes 3.5 seconds after the failure.
  co_await engine::wait(wait);
  soundManager_Script->PlayAudioClip("levelFailed");
  gamePlay_UI->setActive(false);
  gameOver_Dialog->setActive(true);
  AdvertManager::Show_interstitial(AdvertManager::interstitial_GO);
}

engine::Sequence GameOverScript::RateUsDialogDelay() {
  // Shorter than the 4.5 seconds of LvlCompleteDelay, so the prompt is up before the win dialog.
  co_await engine::wait(2.0f);
  rateUs_Dialog->setActive(true);
}

// "currentXp" is never written, so this stores "xplevel" back unchanged; kept for the day it is.
void GameOverScript::bookExperience() {
  currentXP = store().getInt(keys::currentXp);
  addToStored(keys::xplevel, currentXP);
}

// No fighter, no score: the stage has none, nor has a duel whose numbers a script changed after
// its build.
int GameOverScript::matchScore() const {
  const PlayerScript* fighter = gamePlay->Plyrscript;
  return fighter ? fighter->score : 0;
}

// The stage has no duel controls to take off.
void GameOverScript::playControlsOffScreen() {
  if (gamePlay->inDuel()) gamePlay->gamePlayAnimation->playBackwards("GPAnimation");
}

// The prompt's test reads a missing counter as 1 and the increment as 0: from a fresh store the
// prompt comes at the third win. A "yes" parks the counter at 3, past the prompt for good.
void GameOverScript::countTowardsRateUs() {
  // From a fresh store the first win reads 1 and writes 0 + 1 = 1, the second writes 2, and the
  // third finds 2 and prompts. That path returns without counting, so the prompt stays due until a
  // button stores 3 or 1.
  if (store().getInt(keys::rateus, 1) == kRateUsDue) {
    engine::Debug::log("Rate us Dailog Show");
    startSequence(RateUsDialogDelay());
    return;
  }
  engine::Debug::log("rate: " + engine::toText(store().getInt(keys::rateus)));
  addToStored(keys::rateus, 1);
}

void GameOverScript::describe(engine::TypeBuilder<GameOverScript>& type) {
  using G = GameOverScript;
  type.field("soundManager_Script", &G::soundManager_Script)
      .field("loadingScript", &G::loadingScript)
      .field("gamePlay", &G::gamePlay)
      .field("TimeUp1", &G::TimeUp1)
      .field("rcc_UI", &G::rcc_UI)
      .field("gamePlay_UI", &G::gamePlay_UI)
      .field("gameOver_Dialog", &G::gameOver_Dialog)
      .field("gameWin_Dialog", &G::gameWin_Dialog)
      .field("revive_Dialog", &G::revive_Dialog)
      .field("rateUs_Dialog", &G::rateUs_Dialog)
      .field("gameOverText", &G::gameOverText)
      .field("missionReward_TextLose", &G::missionReward_TextLose)
      .field("TotalMissionReward_TextLose", &G::TotalMissionReward_TextLose)
      .field("missionReward_TextWin", &G::missionReward_TextWin)
      .field("TotalMissionReward_TextWin", &G::TotalMissionReward_TextWin)
      .field("currentXP", &G::currentXP)
      .field("currentCash", &G::currentCash);
  // The stunt contact's dialog and the countdown are the stage's; a duel's flow has neither.
  type.part(
      "the stage's countdown and story end", [](const G& g) { return g.gamePlay && !g.gamePlay->inDuel(); },
      [&] { type.field("StoryEndDialog", &G::StoryEndDialog).field("timer", &G::timer); });
  type.operation("LevelComplete", &G::LevelComplete)
      .operation("FailChecker", &G::FailChecker)
      .operation("LevelFailed", &G::LevelFailed)
      .operation("Revive_Yes", &G::Revive_Yes)
      .operation("Revive_No", &G::Revive_No)
      .operation("RateUs_Yes", &G::RateUs_Yes)
      .operation("RateUs_No", &G::RateUs_No)
      .operation("NextButton_OnClick", &G::NextButton_OnClick)
      .operation("RestartButton_OnClick", &G::RestartButton_OnClick)
      .operation("MainMenuButton_OnClick", &G::MainMenuButton_OnClick)
      .operation("ChangeTitle", &G::ChangeTitle)
      .operation("GetMoreTime", &G::GetMoreTime)
      .operation("ReviveOK", &G::ReviveOK)
      .operation("lvlCmplete", &G::lvlCmplete);
}
