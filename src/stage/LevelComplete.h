#pragma once
// On the player's car: pays the stage award once, when the car first touches the finish (an
// object tagged "Environment"): an amount for the distance covered and one for the damage taken,
// added to the stored cash and saved at once.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

class GamePlay_Script;

class LevelComplete : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(LevelComplete)
 public:
  engine::GameObject* dialogLevelComplete = nullptr;
  engine::Transform* point = nullptr;  // where the distance is measured from

 private:
  engine::GameObject* CarSelection = nullptr;  // found at start

 public:
  GamePlay_Script* sc = nullptr;  // found at start

 private:
  int currentCash = 0;

 public:
  engine::Text* damagePercentage_Text = nullptr;
  engine::Text* damageCash_Text = nullptr;
  engine::Text* distanceCovered_Text = nullptr;
  engine::Text* distanceCash_Text = nullptr;
  engine::Text* totalCash_Text = nullptr;
  engine::GameObject* rcc_Camera = nullptr;    // kept with the scene's wiring; no step uses it
  engine::GameObject* tunnelCamera = nullptr;  // the same

 private:
  bool levelComplate = true;  // the award is still to pay

 public:
  void start() override;
  void onCollisionEnter(const engine::Collision& collision) override;

  void disableDialog();

  // The award bands; a distance exactly on 500 or 850, or a damage of 50 or 70, falls to the
  // lower pay.
  static int distanceAward(float distance);
  static int damageAward(int damage);

  static void describe(engine::TypeBuilder<LevelComplete>& type);
};
