#pragma once
// The slapping hand meets the other fighter's cheek. While a clip's hand reach is weighted in (the
// wind-up), full (the hit moment) and weighted out (the follow-through), the fighter bends forward
// from the hips over the table, leans and turns its chest into the swing, and its arm bends onto
// the other face, whatever either fighter's build; the face's hit-effect point goes where the palm
// lands. The bend turns about the hip joints, so the legs and feet stay where they stood and the
// belly never goes past the table's edge. It runs after the fighters' own late-frame step, so it
// bends the pose they left (their raised arm too), and it writes only bones and that point: the
// duel plays the same with or without it.

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Reflection.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

class GamePlay_Script;

namespace presentation {

class SlapReach : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(SlapReach)
 public:
  GamePlay_Script* match = nullptr;  // which fighters face each other

  // Degrees at the deepest bend: forward at the hips, the spine and the chest, and the chest's turn
  // that brings the slapping shoulder forward.
  static constexpr float kHipBend = 30.0f;
  static constexpr float kSpineBend = 15.0f;
  static constexpr float kChestBend = 12.0f;
  static constexpr float kChestTurn = 45.0f;
  static constexpr float kHighestRise = 0.1f;   // metres on tiptoe, for a taller face
  static constexpr float kStraightest = 0.97f;  // of the arm's length: a locked elbow looks broken

  void start() override;
  void lateUpdate() override;

  static void describe(engine::TypeBuilder<SlapReach>& type);

 private:
  struct Victim {
    engine::Animator* body = nullptr;
    engine::GameObject* face = nullptr;  // its hit-effect point
  };
  // The trunk as the clip left it this frame, which each trial bend starts from.
  struct Trunk {
    engine::Transform* hips = nullptr;
    engine::Transform* spine = nullptr;
    engine::Transform* chest = nullptr;
    engine::Transform* thighs[2] = {};
    engine::Transform* feet[2] = {};
    engine::Quat hipsPose, spinePose, chestPose, thighPoses[2], footPoses[2];
    engine::Vec3 toe;             // the tip of the shoe, in the foot's space
    engine::Vec3 toes[2];         // where they stood
    float rise = 0.0f;            // of the hips, on tiptoe, at the turn's end
    engine::Vec3 hipJoints;       // between the thighs' tops, in the hips' space
    engine::Vec3 hipJointsWorld;  // where they stood
  };
  Victim victim() const;
  void reach(float weight, const Victim& other);
  bool holdTrunk(Trunk& trunk) const;
  void bend(const Trunk& trunk, float depth, bool left) const;
  void settle();

  engine::Animator* animator_ = nullptr;
  bool bending_ = false;
  // The hips' local place as built, over the feet: whatever a fall or a get-up left, a bend
  // starts and ends there.
  engine::Vec3 hipsStanding_;
};

}  // namespace presentation
