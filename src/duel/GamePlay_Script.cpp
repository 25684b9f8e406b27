#include "duel/GamePlay_Script.h"

#include "ads/AdvertManager.h"
#include "duel/ByNumber.h"
#include "duel/DuelRules.h"
#include "duel/FighterActions.h"
#include "duel/PlayerScript.h"
#include "duel/RangdollController.h"
#include "duel/slap.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/ClipPlayer.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Widget.h"
#include "menus/LoadingScript.h"
#include "outcome/GameOverScript.h"
#include "platform/PrefsStore.h"
#include "state/GameConstants.h"
#include "state/PrefsKeys.h"
#include "state/SoundManagerScript.h"

namespace {

constexpr float kUpgradeStep = 10.0f;
constexpr float kReviveHealth = 10.0f;

using duel::entry;

// The character number is chosen before the duel loads; the opponent number is drawn at wake from
// all of them. What is missing for either, or empty when the scene fits the game.
std::string numberedEntryFault(const GamePlay_Script& g) {
  const int carNo = GameConstants::carNo;
  const struct {
    const char* list;
    std::size_t size;
    int number;
  } lists[] = {{"Cars", g.Cars.size(), carNo},
               {"PLayerSprites", g.PLayerSprites.size(), carNo},
               {"LevelsObject", g.LevelsObject.size(), duel::kOpponentCount},
               {"LevelSpawnPoints", g.LevelSpawnPoints.size(), duel::kOpponentCount},
               {"EnemySprites", g.EnemySprites.size(), duel::kOpponentCount}};
  for (const auto& l : lists) {
    if (l.number < 1 || l.number > static_cast<int>(l.size)) {
      return std::string(l.list) + " has no entry for number " + std::to_string(l.number) + " (it has " +
             std::to_string(l.size) + ")";
    }
  }
  const engine::GameObject* car = entry(g.Cars, carNo);
  if (!car || !car->getComponent<PlayerScript>()) {
    return "Cars entry " + std::to_string(carNo) + " has no PlayerScript";
  }
  return {};
}

platform::PrefsStore& store() { return platform::PrefsStore::active(); }

}  // namespace

void GamePlay_Script::awake() {
  AdvertManager::Load_Interstitial(AdvertManager::interstitial_GO);
  AdvertManager::HideBanner();
  AdvertManager::Load_RewardedVideo();
  // In the duel the level number is the opponent, whatever the level selection chose.
  GameConstants::levelNo = engine::Random::range(1, duel::kOpponentCount + 1);
}

void GamePlay_Script::start() {
  if (inDuel()) setUpFighter();
  GameConstants::isGameStarted = true;
  InitialValue();
  soundManager_Script->audioSource_Component->play();
}

// The player fighter and both portraits.
void GamePlay_Script::setUpFighter() {
  engine::GameObject* car = chosenCar();
  Plyrscript = car ? car->getComponent<PlayerScript>() : nullptr;
  if (!Plyrscript) return;
  if (const std::string* sprite = entry(PLayerSprites, GameConstants::carNo))
    PlayerIcon->getComponent<engine::Image>()->sprite = *sprite;
  if (const std::string* sprite = entry(EnemySprites, GameConstants::levelNo))
    EnemyIcon->getComponent<engine::Image>()->sprite = *sprite;
}

void GamePlay_Script::InitialValue() {
  if (inDuel() && GameConstants::levelNo >= 1) placeFighters();
  GameConstants::isGameStarted = true;
  GameConstants::isGamePause = false;
  GameConstants::isGameOver = false;
  loadStoredValues();
  applySoundSetting();
}

void GamePlay_Script::placeFighters() {
  engine::GameObject* opponent = entry(LevelsObject, GameConstants::levelNo);
  engine::GameObject* spawn = entry(LevelSpawnPoints, GameConstants::levelNo);
  engine::GameObject* car = chosenCar();
  if (!opponent || !spawn || !car) return;
  // The character goes live first, so in every late-frame step the player fighter lands its damage
  // (and the knock-out) before the opponent fighter looks at the player's slap.
  car->setActive(true);
  opponent->setActive(true);
  car->transform().setPosition(spawn->transform().position());
  car->transform().setRotation(spawn->transform().rotation());
}

void GamePlay_Script::loadStoredValues() {
  currentCash = store().getInt(keys::cash, 0);
  dollar_text->text = engine::toText(currentCash);
  healthPower = store().getFloat(keys::healthPower, 0.0f);
  handPower = store().getFloat(keys::handPower, 0.0f);
  opponentHealth = store().getFloat(keys::opponentHealth, 0.0f);
  opponentHandPower = store().getFloat(keys::opponentHandPower, 0.0f);
}

void GamePlay_Script::applySoundSetting() {
  const bool soundOn = store().getInt(keys::Sound, 0) == 1;
  for (engine::AudioSource* source : audioSource) source->setMute(!soundOn);
}

void GamePlay_Script::update() {
  // Once locked the buttons stay locked for the scene, even if cash comes back. The stage sells
  // no upgrades.
  if (!inDuel() || canAffordUpgrade()) return;
  handPowerButton->interactable = false;
  healthButton->interactable = false;
}

// The match controller's aim control reaches whichever character was chosen; the fighter does the
// work. Its release differs only in what hides when: the controls at once, the accuracy display
// after the wait.
void GamePlay_Script::OnPointerDown() { Plyrscript->OnPointerDown(); }

void GamePlay_Script::OnPointerUp() {
  Plyrscript->releaseSlap();
  Plyrscript->Controls->setActive(false);
  startSequence(PointerUpWait(3.0f));
}

engine::Sequence GamePlay_Script::PointerUpWait(float wait) {
  return Plyrscript->hideAfterRelease(wait, *Plyrscript->AccuracyUI);
}

void GamePlay_Script::SliderOnValueChange() { Plyrscript->SliderOnValueChange(); }

// The frame step's lock comes a frame late: two presses in one frame would both pass it, so a
// purchase checks the balance itself and never takes the stored cash below 0.
bool GamePlay_Script::canAffordUpgrade() const {
  return store().getInt(keys::cash, 0) >= duel::kUpgradePrice;
}

// Both upgrades: the price, the sound, ten more of the bonus, the new cash shown and both stored.
bool GamePlay_Script::buyUpgrade(float& bonus, std::string_view key) {
  if (!canAffordUpgrade()) return false;
  soundManager_Script->PlayAudioClip("powerSound");
  bonus += kUpgradeStep;
  store().setInt(keys::cash, store().getInt(keys::cash, 0) - duel::kUpgradePrice);
  TotelCoin->text = engine::toText(store().getInt(keys::cash, 0));
  store().setFloat(key, bonus);
  return true;
}

void GamePlay_Script::HandPowerButton() {
  if (!buyUpgrade(handPower, keys::handPower)) return;
  Plyrscript->accuracyValue->gameObject().getComponent<engine::ClipPlayer>()->playDefault();
  gameObject().scene().instantiate(powerPaticle, &Plyrscript->gameObject().transform());
}

void GamePlay_Script::HealthButton() {
  if (!buyUpgrade(healthPower, keys::healthPower)) return;
  raisePlayerHealth();
  gameObject().scene().instantiate(HealthParicle, &particlePostion->transform());
}

// The whole bonus bought so far is added, not only the last 10.
void GamePlay_Script::raisePlayerHealth() {
  slap& opponent = *Plyrscript->opponentScrip;
  opponent.CurrentHealth += store().getFloat(keys::healthPower, 0.0f);
  const float health = opponent.CurrentHealth;
  // The bar clamps to its maximum, so the value is set again once the maximum has grown.
  opponent.PlayerHealthUI->setValue(health);
  opponent.PlayerHealthUI->setMaxValue(health);
  opponent.PlayerHealthUI->setValue(health);
  opponent.currentHealth->text = duel::healthText(health);
  opponent.currentHealth->gameObject().getComponent<engine::ClipPlayer>()->playDefault();
}

void GamePlay_Script::VideoReward() {
  engine::Time::setTimeScale(1.0f);
  engine::GameObject& opponentObject = *Plyrscript->Opponent;
  opponentObject.getComponent<slap>()->CurrentHealth = kReviveHealth;
  GameConstants::isGameStarted = true;
  opponentObject.getComponent<engine::Animator>()->play("Idle");
  // The chosen character: the one whose fighter start found.
  engine::Animator& carAnimator = *Plyrscript->gameObject().getComponent<engine::Animator>();
  Plyrscript->Arm = carAnimator.getBoneTransform(engine::HumanBone::RightUpperArm);
  Plyrscript->KO = false;
  Plyrscript->opponentScrip->IKWeight = 1;
  Plyrscript->gameObject().getComponent<RangdollController>()->Stand();
  carAnimator.setEnabled(true);
  carAnimator.play("Idle");
  gamePlayAnimation->playForwards("GPAnimation");
  rewardedVideoLoaded = false;
}

engine::GameObject* GamePlay_Script::chosenCar() const { return entry(Cars, GameConstants::carNo); }

bool GamePlay_Script::fighterInPlay() const {
  return Plyrscript && Plyrscript->gameObject().activeInHierarchy();
}

void GamePlay_Script::describe(engine::TypeBuilder<GamePlay_Script>& type) {
  using G = GamePlay_Script;
  type.field("soundManager_Script", &G::soundManager_Script)
      .field("GameoverScript", &G::GameoverScript)
      .field("loadingScript", &G::loadingScript)
      .field("buy_Button", &G::buy_Button)
      .optional()  // no scene here sells cars: SelectCar only picks
      .field("dollar_text", &G::dollar_text)
      .field("currentCash", &G::currentCash)
      .field("healthPower", &G::healthPower)
      .field("handPower", &G::handPower)
      .field("opponentHandPower", &G::opponentHandPower)
      .field("opponentHealth", &G::opponentHealth)
      .field("rewardedVideoLoaded", &G::rewardedVideoLoaded)
      .field("TotelCoin", &G::TotelCoin)
      .field("damage", &G::damage);
  type.operation("LetsStart", &G::LetsStart)
      .operation("SteeringModeButton_OnClick", &G::SteeringModeButton_OnClick)
      .operation("SelectCar", &G::selectCarFromButton)  // a button has no use for the answer
      .operation("SettingButton_OnClick", &G::SettingButton_OnClick)
      .operation("Setting_BackButton_OnClick", &G::Setting_BackButton_OnClick);

  type.part(
      "the duel's screen and dialogs", [](const G& g) { return g.inDuel(); },
      [&] {
        type.field("gamePlayAnimation", &G::gamePlayAnimation)
            .field("EnemyIcon", &G::EnemyIcon)
            .field("PlayerIcon", &G::PlayerIcon)
            .field("objectiveDialog", &G::objectiveDialog)
            .field("pauseDialog_UI", &G::pauseDialog_UI)
            .field("healthButton", &G::healthButton)
            .field("handPowerButton", &G::handPowerButton);
        type.operation("PauseButton_OnClick", &G::PauseButton_OnClick)
            .operation("ResumeButton_OnClick", &G::ResumeButton_OnClick)
            .operation("RestartButton_OnClick", &G::RestartButton_OnClick)
            .operation("MainMenuButton_OnClick", &G::MainMenuButton_OnClick)
            .operation("BackButton_OnClick", &G::BackButton_OnClick)
            .operation("OKButton_Onclick", &G::OKButton_Onclick);
      });

  // Before its start the controller has not looked for its fighter yet; after it, a script that
  // changed the numbers since the build may have left the duel with none in play.
  const auto fightersGiven = [](const G& g) { return g.inDuel() && (!g.started() || g.fighterInPlay()); };
  type.part("the duel's fighters in play", fightersGiven, [&] {
    type.field("Plyrscript", &G::Plyrscript)
        .optional()  // the chosen character's, found at start
        .field("particlePostion", &G::particlePostion);
    type.operation("OnPointerDown", &G::OnPointerDown)
        .operation("OnPointerUp", &G::OnPointerUp)
        .operation("SliderOnValueChange", &G::SliderOnValueChange)
        .operation("HandPowerButton", &G::HandPowerButton)
        .operation("HealthButton", &G::HealthButton)
        .operation("VideoReward", &G::VideoReward);
    type.check(numberedEntryFault);
  });

  type.part(
      "the stage's car controls", [](const G& g) { return !g.inDuel(); },
      [&] {
        type.field("CarControls", &G::CarControls)
            .field("Joystick", &G::Joystick)
            .field("ExitCar_Button", &G::ExitCar_Button)
            .field("RepairDialouge", &G::RepairDialouge);
        type.operation("enableCarControls", &G::enableCarControls)
            .operation("ExitCar", &G::ExitCar)
            .operation("RepairButton", &G::RepairButton);
      });
}
