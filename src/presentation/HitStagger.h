#pragma once
// A slapped fighter staggers as hard as the slap hit: as its taking-slap reaction starts, its hips
// give a step back and its chest rocks back, by the damage the slap took off its health, and it
// finds its feet again. Damage that shows just before the reaction or just after it counts (the
// player's slap is booked at the release, the opponent's at its clip's hit). A knock-out does not
// stagger: the ragdoll falls from the clip's pose, under the pushes alone. It reads the health
// the fighters keep and writes only its own fighter's bones, so the duel plays the same with or
// without it.

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Reflection.h"

namespace engine {
class Animator;
}

class GamePlay_Script;

namespace presentation {

class HitStagger : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(HitStagger)
 public:
  GamePlay_Script* match = nullptr;  // where the fighters keep each other's health

  static constexpr float kFullDamage = 40.0f;  // a slap this hard staggers fully
  static constexpr float kHardest = 1.5f;      // of a full stagger, however hard the slap
  static constexpr float kStep = 0.12f;        // metres the hips give at a full stagger
  static constexpr float kRock = 12.0f;        // degrees the chest rocks back at a full stagger
  static constexpr float kEarlyDamage = 0.7f;  // seconds before the reaction that damage joins it
  static constexpr float kLateDamage = 0.3f;   // seconds into the reaction that damage still joins it
  static constexpr float kSeconds = 0.8f;      // until it stands as the clip has it again

  float strength() const { return strength_; }  // of the stagger under way, in full staggers

  void start() override;
  void lateUpdate() override;

  static void describe(engine::TypeBuilder<HitStagger>& type);

 private:
  bool health(float& out) const;
  void stand();

  engine::Animator* animator_ = nullptr;
  bool knownHealth_ = false;
  float lastHealth_ = 0.0f;
  float taken_ = 0.0f;  // damage not yet part of a stagger
  float sinceTaken_ = 0.0f;
  bool wasHit_ = false;
  float age_ = -1.0f;  // below 0: standing
  float strength_ = 0.0f;
  engine::Vec3 hipsStanding_;  // as built, over the feet
};

}  // namespace presentation
