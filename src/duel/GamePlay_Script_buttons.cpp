// The pause dialog and the buttons that leave the duel.
#include "ads/AdvertManager.h"
#include "duel/GamePlay_Script.h"
#include "engine/ClipPlayer.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "menus/LoadingProgress.h"
#include "menus/LoadingScript.h"
#include "outcome/GameOverScript.h"
#include "platform/PrefsStore.h"
#include "state/PrefsKeys.h"
#include "state/SoundManagerScript.h"

namespace {

// The sequence holds only a reference to the overlay and a view of the scene name, so both must
// outlive it. The callers below pass the script's own loading overlay and string literals, which
// do.
engine::Sequence loadBehindOverlay(LoadingScript& overlay, std::string_view sceneName) {
  co_await showLoadingProgress(overlay, engine::Engine::current().scenes().loadSceneAsync(sceneName));
}

// The stage's stunt contact may have stopped time; a leaving button must still leave, so its
// waits run at the normal pace.
void restoreTime() { engine::Time::setTimeScale(1.0f); }

}  // namespace

// Looks the clip player up on each call and dereferences it at once, so the dialog object must
// carry one.
engine::ClipPlayer& GamePlay_Script::pauseAnimation() const {
  return *pauseDialog_UI->getComponent<engine::ClipPlayer>();
}

void GamePlay_Script::PauseButton_OnClick() {
  soundManager_Script->PlayAudioClip("buttonClick");
  gamePlayAnimation->playBackwards("GPAnimation");
  AdvertManager::Show_interstitial(AdvertManager::interstitial_GO);
  // Resuming plays this clip backwards, so the speed is set forward again before the dialog is
  // shown.
  pauseAnimation().state("PauseAnimation")->speed = 1.0f;
  pauseDialog_UI->setActive(true);
}

// The dialog stays active while its clip runs backwards; DailogDelay hides it half a second later.
// The interstitial is requested here so that the next pause has one to show.
void GamePlay_Script::ResumeButton_OnClick() {
  restoreTime();
  gamePlayAnimation->playForwards("GPAnimation");
  soundManager_Script->PlayAudioClip("buttonClick");
  AdvertManager::Load_Interstitial(AdvertManager::interstitial_GO);
  pauseAnimation().playBackwards("PauseAnimation");
  startSequence(DailogDelay());
}

engine::Sequence GamePlay_Script::DailogDelay() {
  co_await engine::wait(0.5f);
  pauseDialog_UI->setActive(false);
}

void GamePlay_Script::RestartButton_OnClick() {
  restoreTime();
  soundManager_Script->PlayAudioClip("buttonClick");
  pauseDialog_UI->setActive(false);
  // The overlay goes up at once, while the scene load starts only after the two-second wait in
  // RestartDelay.
  loadingScript->StartLoading();
  engine::Debug::log("Restart:" + engine::toText(platform::PrefsStore::active().getInt(keys::cash, 0)));
  startSequence(RestartDelay(2.0f));
}

engine::Sequence GamePlay_Script::RestartDelay(float wait) {
  co_await engine::wait(wait);
  co_await loadBehindOverlay(*loadingScript, "GamePlay");
}

void GamePlay_Script::MainMenuButton_OnClick() {
  restoreTime();
  soundManager_Script->PlayAudioClip("buttonClick");
  pauseDialog_UI->setActive(false);
  loadingScript->StartLoading();
  // The banner and the menu's interstitial are requested before the wait, which gives them two
  // seconds before the menu scene starts to load.
  AdvertManager::ShowBanner();
  AdvertManager::Load_Interstitial(AdvertManager::interstitial_MM);
  startSequence(MainMenuDelay(2.0f));
}

engine::Sequence GamePlay_Script::MainMenuDelay(float wait) {
  co_await engine::wait(wait);
  co_await loadBehindOverlay(*loadingScript, "MainMenu");
}

// Stored values are saved before the scene is left. Loading starts 0.5 + 2.0 = 2.5 seconds after
// the press, because DelayToBack waits for the controls and then again behind the overlay.
void GamePlay_Script::BackButton_OnClick() {
  restoreTime();
  soundManager_Script->PlayAudioClip("buttonClick");
  platform::PrefsStore::active().save();
  gamePlayAnimation->playBackwards("GPAnimation");
  startSequence(DelayToBack(2.0f));
}

engine::Sequence GamePlay_Script::DelayToBack(float wait) {
  co_await engine::wait(0.5f);  // the controls slide out first
  loadingScript->StartLoading();
  co_await engine::wait(wait);
  co_await loadBehindOverlay(*loadingScript, "MainMenu");
}

// Loads the same scene as a restart, but saves first and waits only 0.5 seconds behind the
// overlay.
void GamePlay_Script::LetsStart() {
  restoreTime();
  soundManager_Script->PlayAudioClip("buttonClick");
  platform::PrefsStore::active().save();
  loadingScript->StartLoading();
  startSequence(DelayToStart(0.5f));
}

engine::Sequence GamePlay_Script::DelayToStart(float wait) {
  co_await engine::wait(wait);
  co_await loadBehindOverlay(*loadingScript, "GamePlay");
}

// Loads nothing: it closes both dialogs and lets time run, so play goes on in the current scene.
void GamePlay_Script::OKButton_Onclick() {
  objectiveDialog->setActive(false);
  GameoverScript->gameOver_Dialog->setActive(false);
  restoreTime();
}
