#pragma once
// The player's fighter: aiming, the slap and its damage to the opponent (whose health lives here),
// the reaction to the opponent's slap, the player's knock-out and the hand IK.

#include "duel/IKPointsClass.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/Reflection.h"
#include "engine/Sequence.h"

namespace engine {
class Animator;
class ClipPlayer;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine

class GamePlay_Script;
class GameOverScript;
class slap;

class PlayerScript : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(PlayerScript)
 public:
  GamePlay_Script* Gpscript = nullptr;
  GameOverScript* GOscript = nullptr;
  slap* opponentScrip = nullptr;  // found at start
  IKPointsClass IKPoints;
  engine::Vec3 offset;
  engine::Slider* EnemyHealthUI = nullptr;
  engine::Slider* Power = nullptr;    // 0 to 1, used as the power cursor's normalized time
  engine::Image* Accuracy = nullptr;  // its local x is the aim
  engine::GameObject* Controls = nullptr;
  engine::Transform* OpponentFace = nullptr;
  engine::GameObject* Opponent = nullptr;  // found at start

 private:
  engine::Transform* Head = nullptr;

 public:
  engine::Transform* Arm = nullptr;
  engine::ClipPlayer* AccuracyAnim = nullptr;
  engine::GameObject* AccuracyUI = nullptr;
  engine::Text* accuracyValue = nullptr;
  bool OnTrigger = false;

 public:
  engine::Transform* Target = nullptr;
  engine::Transform* HandController = nullptr;
  engine::ClipPlayer* Slap = nullptr;
  bool Aim = false;  // a release is pending until the opponent has reacted to it
  float StartingHealth = 100.0f;
  float CurrentHealth = 0.0f;  // the opponent's
  engine::Text* currentHealth = nullptr;
  engine::GameObject* HitHarderUI = nullptr;
  engine::GameObject* NastyUI = nullptr;
  engine::GameObject* OuchUI = nullptr;
  engine::GameObject* MehUI = nullptr;

 private:
  bool PoorAccuracy = false;
  bool GoodAccuracy = false;
  bool MehAccuracy = false;
  bool Low = false;
  bool Med = false;
  bool High = false;
  bool Ultra = false;

 public:
  bool KO = false;  // shared by both fighters; only the revive clears it

 private:
  bool LevelCheck = true;  // the opponent's knock-out is reported once

 public:
  int score = 0;

 private:
  engine::Animator* playerAnimator = nullptr;

 public:
  int IKWeight = 0;
  bool SlapPartiCleheck = false;  // a taking-slap reaction started less than 3 s ago
  engine::GameObject* headIK = nullptr;
  engine::Prefab slapParticle;

  void start() override;
  void lateUpdate() override;
  void onAnimatorIK(int layer) override;

  void OnPointerDown();
  void OnPointerUp();
  void SliderOnValueChange();
  void AccuracyChecker();
  void PowerChecker();
  void HealthChecker();
  void Reset();
  void SlapParticle();
  void Death();
  engine::Sequence KnockOut(float delay);
  engine::Sequence TakingSlapAnimationDelay();
  engine::Sequence SlapPaticleDelay();
  engine::Sequence PointerUpWait(float wait);

  // A release, shared with the match controller's aim control: classify and launch the slap; then
  // freeze the cursor, and after `wait` hide `shown` and put the power back to 0.
  void releaseSlap();
  engine::Sequence hideAfterRelease(float wait, engine::GameObject& shown);

  static void describe(engine::TypeBuilder<PlayerScript>& type);

 private:
  void PowerTxt();
  void reactToOpponent();
  void refreshHealthText();
};
