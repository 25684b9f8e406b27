#pragma once
// A duel table without the match controller's own set-up: one character and one opponent,
// awake and started, with the controller's fields filled in by hand, the real game-over flow, a
// temporary progress store and a headless device. Tests drive frames and game time themselves.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "duel/GamePlay_Script.h"
#include "duel/PlayerScript.h"
#include "duel/RangdollController.h"
#include "duel/slap.h"
#include "engine/AnimationAssets.h"
#include "engine/ClipPlayer.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneCheck.h"
#include "engine/SilentMixer.h"
#include "engine/Trace.h"
#include "engine/ui/Widget.h"
#include "outcome/GameOverScript.h"
#include "platform/Device.h"
#include "platform/PrefsStore.h"
#include "platform/physics/BulletWorld.h"
#include "scenes/HumanoidKit.h"
#include "state/GameConstants.h"
#include "state/PrefsKeys.h"
#include "state/SoundManagerScript.h"
#include "support/TestScene.h"
#include "support/TestServices.h"

namespace test {

// Every slap and the reaction last 1 s and return to "Idle".
inline constexpr std::string_view kPlayerController = R"({
  "name": "Player", "defaultState": "Idle",
  "parameters": [{"name": "Slap", "type": "bool"}],
  "states": [
    {"name": "Idle"},
    {"name": "Slap", "transitions": [{"to": "Idle", "exitTime": 1.0}]},
    {"name": "Slap1", "transitions": [{"to": "Idle", "exitTime": 1.0}]},
    {"name": "Slap2", "transitions": [{"to": "Idle", "exitTime": 1.0}]},
    {"name": "TakingSlap", "transitions": [{"to": "Idle", "exitTime": 1.0}]},
    {"name": "KnockOut"},
    {"name": "Victory"}
  ]
})";

// The reaction runs on into the opponent's own slap, which hits half-way through.
inline constexpr std::string_view kOpponentController = R"({
  "name": "Opponent", "defaultState": "Idle",
  "states": [
    {"name": "Idle"},
    {"name": "TakingSlap", "transitions": [{"to": "Slap", "exitTime": 1.0}]},
    {"name": "Slap",
     "clip": {"name": "opponentSlap", "length": 1.0, "tracks": [],
              "events": [{"time": 0.5, "operation": "Damage"}]},
     "transitions": [{"to": "Idle", "exitTime": 1.0}]},
    {"name": "Victory"}
  ]
})";

class DuelFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    engine::Random::seed(7);
    GameConstants::ResetToLaunchValues();
    GameConstants::levelNo = 1;
    GameConstants::carNo = 1;
  }

  platform::PrefsStore& store() { return services_.store(); }

  // Builds the table and runs the first frame, in which both fighters wake and start. Set the
  // store and the opponent's identity first: the start steps read them.
  void startDuel(std::string opponentTag = "Enemy", std::string opponentName = "Opponent") {
    opponentTag_ = std::move(opponentTag);
    opponentName_ = std::move(opponentName);
    test::loadScene(engine_, [this](engine::Scene& s) { build(s); });
    GameConstants::isGameStarted = true;  // as the match controller's start step leaves it
    step();
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_.step(kFrame);
  }
  void run(float seconds) { step(static_cast<int>(seconds / kFrame + 0.5f)); }

  // A release with the accuracy cursor at `x` and the power slider at `power`; the bands act in
  // the frame that follows.
  void release(float x, float power) {
    accuracy_->gameObject().transform().setLocalPosition({x, 0.0f, 0.0f});
    power_->setValue(power);
    player_->OnPointerUp();
    step();
  }

  int logCount(std::string_view line) const { return services_.trace().count("log: " + std::string(line)); }
  int hornsPlayed() {
    const auto& played = services_.mixer().log();
    return static_cast<int>(
        std::count_if(played.begin(), played.end(), [](const auto& p) { return p.clip == "horn"; }));
  }
  int effectsAlive() const {
    int alive = 0;
    for (engine::GameObject* object : engine_.scene()->allObjects()) alive += object->name() == "SlapEffect";
    return alive;
  }
  engine::GameObject* objectNamed(std::string_view name) const {
    for (engine::GameObject* object : engine_.scene()->allObjects()) {
      if (object->name() == name) return object;
    }
    return nullptr;
  }
  bool isRagdoll(const scenes::Humanoid& h) const {
    return !h.animator->enabled() &&
           !h.root->getComponentsInChildren<engine::RigidBody>(false)[0]->isKinematic();
  }

  GamePlay_Script* match_ = nullptr;
  GameOverScript* gameOver_ = nullptr;
  PlayerScript* player_ = nullptr;
  slap* opponent_ = nullptr;
  scenes::Humanoid playerBody_;
  scenes::Humanoid opponentBody_;
  engine::Slider* power_ = nullptr;
  engine::Slider* enemyHealthBar_ = nullptr;
  engine::Slider* playerHealthBar_ = nullptr;
  engine::Image* accuracy_ = nullptr;
  engine::Text* enemyHealthText_ = nullptr;
  engine::Text* playerHealthText_ = nullptr;
  engine::GameObject* controls_ = nullptr;
  engine::GameObject* reviveDialog_ = nullptr;
  engine::GameObject* spawnPoint_ = nullptr;
  engine::GameObject* handTarget_ = nullptr;
  std::vector<engine::GameObject*> powerMessages_;  // Low, Med, High, Ultra
  test::TestServices services_;                     // ahead of the engine, which it outlives

 private:
  void build(engine::Scene& s) {
    buildMatch(s);
    buildGameOver(s);
    buildPlayer(s);
    buildOpponent(s);
    match_->Cars = {playerBody_.root};
    match_->LevelsObject = {opponentBody_.root};
    gameOver_->gamePlay = match_;
    match_->Plyrscript = player_;
  }

  static engine::GameObject& point(engine::Scene& s, const char* name, engine::Vec3 at) {
    engine::GameObject& object = s.createObject(name);
    object.transform().setPosition(at);
    return object;
  }

  template <class W>
  static W& widget(engine::Scene& s, const char* name) {
    return s.createObject(name).addComponent<W>();
  }

  static engine::Prefab plainPrefab(const char* name) {
    return {name, [](engine::GameObject&) {}};
  }

  static void addClip(engine::ClipPlayer& player, const char* name) {
    auto clip = std::make_shared<engine::PropertyClip>();
    clip->name = name;
    clip->curves.push_back({"", engine::ClipProperty::PositionX, {{0.0f, -200.0f}, {1.0f, 200.0f}}});
    player.addClip(clip);
  }

  void buildMatch(engine::Scene& s) {
    // Inactive, so its own wake and start steps stay out of the way; the fighters only read it.
    engine::GameObject& object = s.createObject("GamePlayScript");
    object.setActive(false);
    match_ = &object.addComponent<GamePlay_Script>();
    match_->gamePlayAnimation = &object.addComponent<engine::ClipPlayer>();
    addClip(*match_->gamePlayAnimation, "GPAnimation");
    engine::GameObject& sounds = s.createObject("SoundManager");
    sounds.addComponent<engine::AudioSource>();
    match_->soundManager_Script = &sounds.addComponent<SoundManagerScript>();
    match_->soundManager_Script->horn_Clip = &horn_;
    spawnPoint_ = &point(s, "SpawnPoint1", {0.0f, 0.0f, -1.0f});
    match_->LevelSpawnPoints = {&point(s, "SpawnPoint0", {5.0f, 0.0f, 5.0f}), spawnPoint_};
    match_->PlayerTableHandPostion = {&point(s, "PlayerRight", {0.3f, 1.0f, -0.5f}),
                                      &point(s, "PlayerLeft", {-0.3f, 1.0f, -0.5f})};
    match_->opponentTableHandPostion = {&point(s, "OpponentRight", {-0.3f, 1.0f, 0.5f}),
                                        &point(s, "OpponentLeft", {0.3f, 1.0f, 0.5f})};
  }

  void buildGameOver(engine::Scene& s) {
    gameOver_ = &s.createObject("GameOver").addComponent<GameOverScript>();
    gameOver_->soundManager_Script = match_->soundManager_Script;
    for (engine::GameObject** dialog :
         {&gameOver_->gamePlay_UI, &gameOver_->gameOver_Dialog, &gameOver_->gameWin_Dialog,
          &gameOver_->revive_Dialog, &gameOver_->rateUs_Dialog}) {
      *dialog = &s.createObject("Dialog");
      (*dialog)->setActive(false);
    }
    reviveDialog_ = gameOver_->revive_Dialog;
    for (engine::Text** text :
         {&gameOver_->missionReward_TextWin, &gameOver_->TotalMissionReward_TextWin,
          &gameOver_->missionReward_TextLose, &gameOver_->TotalMissionReward_TextLose}) {
      *text = &widget<engine::Text>(s, "Reward");
    }
    gameOver_->winPaticle = plainPrefab("WinEffect");
    gameOver_->gameCompletePartcle = plainPrefab("CompleteEffect");
  }

  void buildPlayer(engine::Scene& s) {
    playerBody_ = scenes::buildHumanoid(s, "Player");
    playerBody_.animator->setController(
        engine::AnimationAssets::shared().controllerFromJson(kPlayerController, "player.json"));
    playerBody_.root->addComponent<RangdollController>();
    player_ = &playerBody_.root->addComponent<PlayerScript>();
    player_->Gpscript = match_;
    player_->GOscript = gameOver_;
    player_->IKWeight = 1;

    controls_ = &s.createObject("Controls");
    player_->Controls = controls_;
    player_->AccuracyUI = &s.createObject("AccuracyUI");
    accuracy_ = &widget<engine::Image>(s, "AccuracyCursor");
    player_->Accuracy = accuracy_;
    player_->AccuracyAnim = &accuracy_->gameObject().addComponent<engine::ClipPlayer>();
    addClip(*player_->AccuracyAnim, "Accuracy");
    player_->AccuracyAnim->setEnabled(false);
    power_ = &widget<engine::Slider>(s, "Power");
    player_->Power = power_;
    player_->Slap = &s.createObject("PowerCursor").addComponent<engine::ClipPlayer>();
    addClip(*player_->Slap, "Cursor");
    enemyHealthBar_ = &widget<engine::Slider>(s, "EnemyHealth");
    player_->EnemyHealthUI = enemyHealthBar_;
    enemyHealthText_ = &widget<engine::Text>(s, "EnemyHealthText");
    player_->currentHealth = enemyHealthText_;
    player_->accuracyValue = &widget<engine::Text>(s, "AccuracyValue");
    for (engine::GameObject** message :
         {&player_->HitHarderUI, &player_->MehUI, &player_->OuchUI, &player_->NastyUI}) {
      *message = &s.createObject("PowerMessage");
      (*message)->setActive(false);
      powerMessages_.push_back(*message);
    }
    handTarget_ = &point(s, "HandController", {0.4f, 1.3f, -0.6f});
    player_->HandController = &handTarget_->transform();
    player_->headIK = &s.createObject("PlayerFace", &playerBody_.bone(engine::HumanBone::Head)->gameObject());
    player_->slapParticle = plainPrefab("SlapEffect");
  }

  void buildOpponent(engine::Scene& s) {
    opponentBody_ = scenes::buildHumanoid(s, "Opponent");
    opponentBody_.root->setTag(opponentTag_);
    opponentBody_.root->setName(opponentName_);
    opponentBody_.root->transform().setPosition({0.0f, 0.0f, 1.0f});
    opponentBody_.root->addComponent<RangdollController>();
    opponent_ = &opponentBody_.root->addComponent<slap>();
    // After the slap behaviour: the controller's hit event is bound to it.
    opponentBody_.animator->setController(
        engine::AnimationAssets::shared().controllerFromJson(kOpponentController, "opponent.json"));
    opponent_->GP_Script = match_;
    opponent_->GOScript = gameOver_;
    opponent_->IKWeight = 1;
    playerHealthBar_ = &widget<engine::Slider>(s, "PlayerHealth");
    opponent_->PlayerHealthUI = playerHealthBar_;
    playerHealthText_ = &widget<engine::Text>(s, "PlayerHealthText");
    opponent_->currentHealth = playerHealthText_;
    opponent_->headIK =
        &s.createObject("OpponentFace", &opponentBody_.bone(engine::HumanBone::Head)->gameObject());
    opponent_->slapParticle = plainPrefab("SlapEffect");
  }

  engine::UncheckedScenes partialScene_;  // the table holds only what the fighters touch
  engine::AudioClip horn_{"horn"};
  std::string opponentTag_;
  std::string opponentName_;
  engine::Engine engine_{platform::makeBulletWorld};
};

}  // namespace test
