#pragma once
// The slapping hand meets the other fighter's cheek. While a clip's hand reach is weighted in (the
// wind-up), full (the hit moment) and weighted out (the follow-through), the fighter lunges and
// leans across the table and its arm bends onto the other face, whatever either fighter's build;
// the face's hit-effect point goes where the palm lands. It runs after the fighters' own late-frame
// step, so it bends the pose they left (their raised arm too), and it writes only bones and that
// point: the duel plays the same with or without it.

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Reflection.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class GamePlay_Script;

namespace presentation {

class SlapReach : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(SlapReach)
 public:
  GamePlay_Script* match = nullptr;  // which fighters face each other

  static constexpr float kLeanDegrees = 22.0f;  // spine and chest, each, at full reach
  static constexpr float kStraightest = 0.97f;  // of the arm's length: a locked elbow looks broken
  static constexpr float kSwingRise = 25.0f;    // degrees up from level that the arm may reach
  static constexpr float kHighestHop = 0.3f;    // metres: the hips rise no more for a taller face
  static constexpr float kLongestLunge = 1.2f;  // metres: a face flying off as a ragdoll is let go

  void start() override;
  void lateUpdate() override;

  static void describe(engine::TypeBuilder<SlapReach>& type);

 private:
  struct Victim {
    engine::Animator* body = nullptr;
    engine::GameObject* face = nullptr;  // its hit-effect point
  };
  Victim victim() const;
  void reach(float weight, const Victim& other);
  void plantFeet(float lunge);
  void settle();

  engine::Animator* animator_ = nullptr;
  bool lunging_ = false;
  // The hips' local place as built, over the feet: whatever a fall or a get-up left, a lunge
  // starts and ends there.
  engine::Vec3 hipsStanding_;
};

}  // namespace presentation
