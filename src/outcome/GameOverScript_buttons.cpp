// The buttons of the revive, rate-us, win and lose dialogs, the title, and the driving stage's
// extra time and one-time awards.

#include <array>
#include <string>

#include "ads/AdvertManager.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Widget.h"
#include "menus/LoadingProgress.h"
#include "menus/LoadingScript.h"
#include "outcome/GameOverScript.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"
#include "platform/PrefsStore.h"
#include "stage/Countdown.h"
#include "state/GameConstants.h"
#include "state/LevelConstants.h"
#include "state/PrefsKeys.h"
#include "state/SoundManagerScript.h"

namespace {

constexpr int kRateUsAgreed = 3;
constexpr int kRateUsRestart = 1;  // two wins to the next prompt
constexpr int kExtraTimeSeconds = 60;

// The stage's one-time awards, by CharacterID 1 to 3.
const std::array<bool*, 3> kAwardPaid = {&GameConstants::onedown, &GameConstants::twodown,
                                         &GameConstants::threedown};

engine::SceneManager& scenes() { return engine::Engine::current().scenes(); }

}  // namespace

void GameOverScript::Revive_Yes() {
  soundManager_Script->PlayAudioClip("buttonClick");
  // The duel stays stopped until the advert listener hands the revive to the match controller.
  AdvertManager::Show_RewardedVideo();
  revive_Dialog->setActive(false);
  engine::Time::setTimeScale(1.0f);
}

void GameOverScript::Revive_No() {
  soundManager_Script->PlayAudioClip("buttonClick");
  engine::Time::setTimeScale(1.0f);
  GameConstants::timeup = true;
  revive_Dialog->setActive(false);
  LevelFailed();
}

void GameOverScript::RateUs_Yes() {
  soundManager_Script->PlayAudioClip("buttonClick");
  platform::device().openUrl(std::string("market://details?id=") + platform::applicationPackageId());
  rateUs_Dialog->setActive(false);
  platform::PrefsStore::active().setInt(keys::rateus, kRateUsAgreed);
}

void GameOverScript::RateUs_No() {
  soundManager_Script->PlayAudioClip("buttonClick");
  rateUs_Dialog->setActive(false);
  platform::PrefsStore::active().setInt(keys::rateus, kRateUsRestart);
}

void GameOverScript::NextButton_OnClick() {
  engine::Time::setTimeScale(1.0f);
  soundManager_Script->PlayAudioClip("buttonClick");
  GameConstants::ResetAllStatic2();
  engine::Debug::log("clicked");
  GameConstants::goingToLevelSelection = true;
  loadingScript->StartLoading();
  startSequence(NextDelay(2.0f));
}

void GameOverScript::RestartButton_OnClick() {
  soundManager_Script->PlayAudioClip("buttonClick");
  if (GameConstants::levelComplete) GameConstants::levelNo -= 1;  // replay the opponent just beaten
  GameConstants::ResetAllStatic2();
  loadingScript->StartLoading();
  // A frozen clock (the stage's stunt) would hold the wait below for ever behind the overlay.
  if (engine::Time::timeScale() == 0.0f) engine::Time::setTimeScale(1.0f);
  startSequence(RestartDelay(2.0f));
}

void GameOverScript::MainMenuButton_OnClick() {
  engine::Time::setTimeScale(1.0f);
  soundManager_Script->PlayAudioClip("buttonClick");
  GameConstants::ResetAllStatic();
  GameConstants::goingToLevelSelection = false;
  loadingScript->StartLoading();
  AdvertManager::ShowBanner();
  AdvertManager::Load_Interstitial(AdvertManager::interstitial_MM);
  startSequence(MainMenuDelay(2.0f));
}

engine::Sequence GameOverScript::NextDelay(float delayTime) {
  co_await engine::wait(delayTime);
  GameConstants::isGameStarted = true;
  co_await showLoadingProgress(*loadingScript, scenes().loadSceneAsync("GamePlay"));
}

engine::Sequence GameOverScript::RestartDelay(float delayTime) {
  co_await engine::wait(delayTime);
  engine::Time::setTimeScale(1.0f);
  co_await showLoadingProgress(*loadingScript, scenes().loadSceneAsync("GamePlay"));
}

// The overlay stays up with an empty bar until the menu replaces this scene.
engine::Sequence GameOverScript::MainMenuDelay(float delayTime) {
  co_await engine::wait(delayTime);
  scenes().loadSceneAsync("MainMenu");
}

// Later tests win: a refused revive sets timeup and levelFailed, and reads "Times Up".
void GameOverScript::ChangeTitle() {
  engine::Debug::log("Change Title : " + engine::toText(GameConstants::levelComplete));
  if (GameConstants::levelComplete) gameOverText->text = "Level Complete";
  if (GameConstants::levelFailed) gameOverText->text = "Level Fail";
  if (GameConstants::timeup) gameOverText->text = "Times Up";
}

void GameOverScript::GetMoreTime() {
  TimeUp1->setActive(true);
  // A duel room has no countdown to restart; the rest of the extra time still applies.
  if (timer) timer->startTimer(kExtraTimeSeconds);
  rcc_UI->setActive(true);
  GameConstants::isGameStarted = true;
  engine::Time::setTimeScale(1.0f);
}

void GameOverScript::ReviveOK() {
  TimeUp1->setActive(false);
  engine::Time::setTimeScale(1.0f);
}

void GameOverScript::lvlCmplete(int CharacterID) {
  if (CharacterID < 1 || CharacterID > static_cast<int>(kAwardPaid.size())) return;
  bool& paid = *kAwardPaid[CharacterID - 1];
  if (paid) return;
  currentCash = LevelConstants::levelReward[CharacterID];
  platform::PrefsStore& store = platform::PrefsStore::active();
  store.setInt(keys::cash, store.getInt(keys::cash) + currentCash);
  paid = true;
  gameWin_Dialog->setActive(true);
}
