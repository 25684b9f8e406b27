#pragma once
// The opponent's fighter: its reaction to the player's slap, its own slap's damage to the player
// (whose health lives here), the player's knock-out check, its knock-out and its hand IK.

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/Reflection.h"
#include "engine/Sequence.h"

namespace engine {
class Animator;
class GameObject;
class Slider;
class Text;
class Transform;
}  // namespace engine

class GamePlay_Script;
class GameOverScript;
class PlayerScript;

class slap : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(slap)
 public:
  PlayerScript* PlyrScript = nullptr;  // found at wake
  GamePlay_Script* GP_Script = nullptr;
  GameOverScript* GOScript = nullptr;

 private:
  engine::Animator* oppenetAnimator = nullptr;
  engine::Animator* PlayerAnimator = nullptr;
  engine::Transform* head = nullptr;
  engine::Transform* Arm = nullptr;

 public:
  engine::Slider* PlayerHealthUI = nullptr;
  float CurrentHealth = 100.0f;  // the player's
  engine::Text* currentHealth = nullptr;
  engine::Vec3 offset;
  bool SlapPartiCleheck = false;  // a taking-slap reaction started less than 3 s ago
  engine::GameObject* headIK = nullptr;
  int IKWeight = 0;
  engine::Prefab slapParticle;

  void awake() override;
  void start() override;
  void lateUpdate() override;
  void onAnimatorIK(int layer) override;

  void SlapParticle();
  void Death();
  engine::Sequence TakingSlapAnimationDelay(float time);
  engine::Sequence SlapPaticleDelay();
  engine::Sequence KnockOut(float delay);

  static void describe(engine::TypeBuilder<slap>& type);

 private:
  void Damage();  // the slap clip's hit event
  void HealthCheck();
  void reactToPlayer();
};
