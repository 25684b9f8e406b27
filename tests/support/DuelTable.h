#pragma once
// A small duel for unit tests with every reference of its behaviours set, so it passes the check
// that every scene of the game passes after its build. It holds what each duel test shares: the
// sound manager, the loading overlay, the match controller with its screen, the game-over flow
// with its dialogs, the fighters' interface, the table's hand points and seven spawn points.
//
// A test builds it in its scene builder, makes its own changes (what is asleep, which clips play),
// adds its own fighters and then calls finish(), which fills the numbered lists up to the seven
// opponents the duel draws from with inactive stand-ins. Its behaviours' types are registered, so
// the check sees all of them.

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "duel/DuelRules.h"
#include "duel/GamePlay_Script.h"
#include "duel/PlayerScript.h"
#include "duel/RangdollController.h"
#include "duel/slap.h"
#include "engine/Audio.h"
#include "engine/ClipPlayer.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"
#include "menus/LoadingScript.h"
#include "outcome/GameOverScript.h"
#include "scenes/registry/GameTypes.h"
#include "state/SoundManagerScript.h"

namespace test {

// A clip moving its object's x from 0 to 1 over `length` seconds.
inline std::shared_ptr<engine::PropertyClip> slideClip(std::string name, float length = 1.0f) {
  auto clip = std::make_shared<engine::PropertyClip>();
  clip->name = std::move(name);
  clip->length = length;
  clip->curves = {{"", engine::ClipProperty::PositionX, {{0.0f, 0.0f}, {length, 1.0f}}}};
  return clip;
}

// Adds the clip to the object's clip player, made when it has none.
inline engine::ClipPlayer& addSlide(engine::GameObject& object, std::string name, float length = 1.0f) {
  auto* player = object.getComponent<engine::ClipPlayer>();
  if (!player) player = &object.addComponent<engine::ClipPlayer>();
  player->addClip(slideClip(std::move(name), length));
  return *player;
}

inline engine::Prefab plainPrefab(std::string name) {
  return {std::move(name), [](engine::GameObject&) {}};
}

class DuelTable {
 public:
  DuelTable() = default;
  explicit DuelTable(engine::Scene& scene) : scene_(&scene) {
    registerGameTypes();
    buildSounds();
    buildLoading();
    buildMatch();
    buildGameOver();
    buildPlayerInterface();
    buildOpponentInterface();
    buildTable();
  }

  // The next character by number: the player fighter and the ragdoll switch on `body`. Its hit
  // effects spawn at `face`, by default an object of its own on the body.
  PlayerScript& addCharacter(engine::GameObject& body, engine::GameObject* face = nullptr) {
    const std::string n = std::to_string(match->Cars.size() + 1);
    body.addComponent<RangdollController>();
    auto& p = body.addComponent<PlayerScript>();
    p.Gpscript = match;
    p.GOscript = gameOver;
    p.EnemyHealthUI = enemyHealth;
    p.Power = power;
    p.Accuracy = accuracy;
    p.AccuracyAnim = accuracySweep;
    p.AccuracyUI = accuracyUi;
    p.Controls = controls;
    p.accuracyValue = accuracyValue;
    p.HandController = &handTarget->transform();
    p.Slap = powerCursor;
    p.currentHealth = enemyHealthText;
    p.HitHarderUI = powerMessages[0];
    p.MehUI = powerMessages[1];
    p.OuchUI = powerMessages[2];
    p.NastyUI = powerMessages[3];
    p.headIK = face ? face : &object("Face" + n, true, &body);
    p.slapParticle = plainPrefab("SlapEffect");
    match->Cars.push_back(&body);
    match->PLayerSprites.push_back("player" + n);
    return p;
  }

  // The next opponent by number, as a character is added. An animation controller whose clip
  // events call the fighter goes on the body after this.
  slap& addOpponent(engine::GameObject& body, engine::GameObject* face = nullptr) {
    const std::string n = std::to_string(match->LevelsObject.size() + 1);
    body.addComponent<RangdollController>();
    auto& o = body.addComponent<slap>();
    o.GP_Script = match;
    o.GOScript = gameOver;
    o.PlayerHealthUI = playerHealth;
    o.currentHealth = playerHealthText;
    o.headIK = face ? face : &object("OpponentFace" + n, true, &body);
    o.slapParticle = plainPrefab("SlapEffect");
    match->LevelsObject.push_back(&body);
    match->EnemySprites.push_back("enemy" + n);
    return o;
  }

  // Every opponent number the duel draws has an entry: inactive stand-ins for the ones not added.
  void finish() {
    while (match->LevelsObject.size() < static_cast<std::size_t>(duel::kOpponentCount)) {
      const std::string n = std::to_string(match->LevelsObject.size() + 1);
      match->LevelsObject.push_back(&object("StandIn" + n, false));
      match->EnemySprites.push_back("enemy" + n);
    }
  }

  SoundManagerScript* sounds = nullptr;
  engine::AudioSource* music = nullptr;  // the sound manager's own source
  LoadingScript* loading = nullptr;
  GamePlay_Script* match = nullptr;
  GameOverScript* gameOver = nullptr;

  // The player fighter's interface, one for every character as in the game.
  engine::GameObject* controls = nullptr;
  engine::GameObject* accuracyUi = nullptr;
  engine::Image* accuracy = nullptr;            // its local x is the aim
  engine::ClipPlayer* accuracySweep = nullptr;  // the cursor's own, "Accuracy"; off until a press
  engine::Slider* power = nullptr;
  engine::ClipPlayer* powerCursor = nullptr;  // "Cursor", two seconds long
  engine::Text* accuracyValue = nullptr;      // its clip player pops it ("Pop")
  engine::Slider* enemyHealth = nullptr;
  engine::Text* enemyHealthText = nullptr;
  std::array<engine::GameObject*, 4> powerMessages{};  // Low, Med, High, Ultra
  engine::GameObject* handTarget = nullptr;

  // The opponent fighter's: the player's health.
  engine::Slider* playerHealth = nullptr;
  engine::Text* playerHealthText = nullptr;  // its clip player pulses it ("Pulse")

 private:
  engine::GameObject& object(std::string name, bool active = true, engine::GameObject* parent = nullptr) {
    engine::GameObject& made = scene_->createObject(std::move(name), parent);
    made.setActive(active);
    return made;
  }

  template <class W>
  W& widget(std::string name, bool active = true) {
    return object(std::move(name), active).addComponent<W>();
  }

  engine::GameObject& point(std::string name, engine::Vec3 at) {
    engine::GameObject& made = object(std::move(name));
    made.transform().setPosition(at);
    return made;
  }

  void buildSounds() {
    engine::GameObject& manager = object("SoundManager");
    music = &manager.addComponent<engine::AudioSource>();
    sounds = &manager.addComponent<SoundManagerScript>();
    sounds->hornAudioSource_Component = &object("HornSource").addComponent<engine::AudioSource>();
    sounds->GameoverAudioSource_Component = &object("JingleSource").addComponent<engine::AudioSource>();
  }

  void buildLoading() {
    engine::GameObject& root = object("Loading");
    loading = &root.addComponent<LoadingScript>();
    loading->loadingBg = &object("LoadingBg", false, &root);
    loading->loadingfillbar = &object("Bar", true, &root).addComponent<engine::Image>();
    loading->progress = &object("Percent", true, &root).addComponent<engine::Text>();
  }

  void buildMatch() {
    match = &object("GamePlayScript").addComponent<GamePlay_Script>();
    GamePlay_Script& g = *match;
    g.soundManager_Script = sounds;
    g.loadingScript = loading;
    g.audioSource = {music};
    g.gamePlayAnimation = &addSlide(object("DuelScreen"), "GPAnimation", 0.5f);
    engine::GameObject& pause = object("PauseDialog", false);
    addSlide(pause, "PauseAnimation", 0.5f);
    g.pauseDialog_UI = &pause;
    g.PlayerIcon = &object("PlayerIcon");
    g.PlayerIcon->addComponent<engine::Image>();
    g.EnemyIcon = &object("EnemyIcon");
    g.EnemyIcon->addComponent<engine::Image>();
    g.dollar_text = &widget<engine::Text>("Dollars");
    g.TotelCoin = &widget<engine::Text>("TotalCoins");
    g.healthButton = &widget<engine::Button>("HealthButton");
    g.handPowerButton = &widget<engine::Button>("HandPowerButton");
    g.objectiveDialog = &object("Objective");
    g.particlePostion = &object("HealthEffects");
    g.HealthParicle = plainPrefab("HealthEffect");
    g.powerPaticle = plainPrefab("PowerEffect");
    g.buy_Button = &object("Buy", false);
    g.CarControls = &object("CarControls", false);
    g.Joystick = &object("Joystick");
    g.ExitCar_Button = &object("ExitCar", false);
    g.RepairDialouge = &object("Repair", false);
  }

  void buildGameOver() {
    gameOver = &object("GameOver").addComponent<GameOverScript>();
    GameOverScript& o = *gameOver;
    o.soundManager_Script = sounds;
    o.loadingScript = loading;
    o.gamePlay = match;
    match->GameoverScript = gameOver;
    o.gamePlay_UI = &object("GamePlayUI");
    o.TimeUp1 = &object("TimeUp", false);
    o.rcc_UI = &object("StageControls", false);
    o.gameOver_Dialog = &object("GameOverDialog", false);
    o.gameWin_Dialog = &object("WinDialog", false);
    o.StoryEndDialog = &object("StoryEnd", false);
    o.revive_Dialog = &object("ReviveDialog", false);
    o.rateUs_Dialog = &object("RateUsDialog", false);
    o.gameOverText = &widget<engine::Text>("Title");
    o.missionReward_TextWin = &widget<engine::Text>("RewardWin");
    o.TotalMissionReward_TextWin = &widget<engine::Text>("TotalWin");
    o.missionReward_TextLose = &widget<engine::Text>("RewardLose");
    o.TotalMissionReward_TextLose = &widget<engine::Text>("TotalLose");
    o.winPaticle = plainPrefab("WinParticle");
    o.gameCompletePartcle = plainPrefab("CompleteParticle");
  }

  void buildPlayerInterface() {
    controls = &object("Controls");
    accuracyUi = &object("AccuracyUI");
    accuracy = &widget<engine::Image>("AccuracyCursor");
    accuracySweep = &addSlide(accuracy->gameObject(), "Accuracy");
    accuracySweep->setEnabled(false);
    power = &widget<engine::Slider>("Power");
    powerCursor = &addSlide(object("PowerCursor"), "Cursor", 2.0f);
    accuracyValue = &widget<engine::Text>("AccuracyValue");
    addSlide(accuracyValue->gameObject(), "Pop");
    enemyHealth = &widget<engine::Slider>("EnemyHealth");
    enemyHealthText = &widget<engine::Text>("EnemyHealthText");
    const char* const messages[] = {"HitHarder", "Meh", "Ouch", "Nasty"};
    for (std::size_t i = 0; i < powerMessages.size(); ++i) powerMessages[i] = &object(messages[i], false);
    handTarget = &point("HandController", {0.4f, 1.3f, -0.6f});
  }

  void buildOpponentInterface() {
    playerHealth = &widget<engine::Slider>("PlayerHealth");
    playerHealth->setMaxValue(100.0f);
    playerHealthText = &widget<engine::Text>("PlayerHealthText");
    addSlide(playerHealthText->gameObject(), "Pulse");
  }

  // Hand points on both sides of the table, and a spawn point of its own for each opponent.
  void buildTable() {
    match->PlayerTableHandPostion = {&point("PlayerRight", {0.3f, 1.0f, -0.5f}),
                                     &point("PlayerLeft", {-0.3f, 1.0f, -0.5f})};
    match->opponentTableHandPostion = {&point("OpponentRight", {-0.3f, 1.0f, 0.5f}),
                                       &point("OpponentLeft", {0.3f, 1.0f, 0.5f})};
    for (int i = 0; i < duel::kOpponentCount; ++i) {
      const auto f = static_cast<float>(i);
      engine::GameObject& spawn = point("Spawn" + std::to_string(i + 1), {f, 0.0f, 5.0f + f});
      spawn.transform().setRotation(engine::Quat::euler({0.0f, 30.0f * f, 0.0f}));
      match->LevelSpawnPoints.push_back(&spawn);
    }
  }

  engine::Scene* scene_ = nullptr;
};

}  // namespace test
