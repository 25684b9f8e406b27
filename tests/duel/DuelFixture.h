#pragma once
// The fighters' duel: one character and one opponent, humanoids with physics, awake and started on
// the shared duel table (support/DuelTable.h) with the match controller asleep, so its own set-up
// stays out of the way; the real game-over flow; the fake services. Tests drive frames and game
// time themselves.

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
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SilentMixer.h"
#include "engine/ui/Widget.h"
#include "outcome/GameOverScript.h"
#include "platform/PrefsStore.h"
#include "platform/physics/BulletWorld.h"
#include "scenes/kit/HumanoidKit.h"
#include "state/GameConstants.h"
#include "state/PrefsKeys.h"
#include "state/SoundManagerScript.h"
#include "support/DuelTable.h"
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
    test::DuelTable table(s);
    match_ = table.match;
    // Asleep, so its own wake and start steps stay out of the way; the fighters only read it.
    match_->gameObject().setActive(false);
    match_->soundManager_Script->horn_Clip = &horn_;
    gameOver_ = table.gameOver;
    reviveDialog_ = gameOver_->revive_Dialog;
    // The idle player stands at the second spawn point, across the table from the opponent.
    spawnPoint_ = match_->LevelSpawnPoints[1];
    spawnPoint_->transform().setPosition({0.0f, 0.0f, -1.0f});
    buildPlayer(s, table);
    buildOpponent(s, table);
    table.finish();
    match_->Plyrscript = player_;
  }

  void buildPlayer(engine::Scene& s, test::DuelTable& table) {
    playerBody_ = scenes::buildHumanoid(s, "Player");
    playerBody_.animator->setController(
        engine::AnimationAssets::shared().controllerFromJson(kPlayerController, "player.json"));
    player_ = &table.addCharacter(
        *playerBody_.root,
        &s.createObject("PlayerFace", &playerBody_.bone(engine::HumanBone::Head)->gameObject()));
    player_->IKWeight = 1;
    controls_ = table.controls;
    accuracy_ = table.accuracy;
    power_ = table.power;
    enemyHealthBar_ = table.enemyHealth;
    enemyHealthText_ = table.enemyHealthText;
    powerMessages_.assign(table.powerMessages.begin(), table.powerMessages.end());
    handTarget_ = table.handTarget;
  }

  void buildOpponent(engine::Scene& s, test::DuelTable& table) {
    opponentBody_ = scenes::buildHumanoid(s, "Opponent");
    opponentBody_.root->setTag(opponentTag_);
    opponentBody_.root->setName(opponentName_);
    opponentBody_.root->transform().setPosition({0.0f, 0.0f, 1.0f});
    opponent_ = &table.addOpponent(
        *opponentBody_.root,
        &s.createObject("OpponentFace", &opponentBody_.bone(engine::HumanBone::Head)->gameObject()));
    // After the slap behaviour: the controller's hit event is bound to it.
    opponentBody_.animator->setController(
        engine::AnimationAssets::shared().controllerFromJson(kOpponentController, "opponent.json"));
    opponent_->IKWeight = 1;
    playerHealthBar_ = table.playerHealth;
    playerHealthText_ = table.playerHealthText;
  }

  engine::AudioClip horn_{"horn"};
  std::string opponentTag_;
  std::string opponentName_;
  engine::Engine engine_{platform::makeBulletWorld};
};

}  // namespace test
